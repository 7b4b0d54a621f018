#pragma once

#include "game/data/currency.h"
#include "game/data/language.h"

namespace tessaloom::game {

/// What a daily mission counts.
enum class MissionType { None, Victories, Gems, Gold, CrossAttacks, SkeletonSoldiers, SkeletonWarriors, Trainings };

inline constexpr int missionTypeCount = 7;
inline constexpr auto allMissionTypes = enumerators<MissionType, missionTypeCount>();

/// The mission's name; empty texts for a slot that never held one.
Localized missionName(MissionType type);
/// Whether the mission pays gems or gold.
Currency rewardTyp(MissionType type);

} // namespace tessaloom::game
