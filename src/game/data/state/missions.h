#pragma once

#include "game/data/tables/missions.h"

#include <optional>

namespace tessaloom::game {

inline constexpr int missionSlotCount = 3;

/// One daily mission. An active one always has a type and a reward currency.
struct MissionSlot {
    bool isMissionNum = false; ///< active: made, and its reward not yet claimed
    MissionType missionTypeNum = MissionType::None;
    int missionEndNum = 0; ///< the target count
    int missionProgressNum = 0;
    std::optional<Currency> missionRewardTyp;
    int missionRewardNum = 0;

    bool operator==(const MissionSlot&) const = default;
};

struct Missions {
    Numbered<MissionSlot, missionSlotCount> slots;
    /// The bounds of a new mission's target, by type; not stored.
    Numbered<int, missionTypeCount> missionTargetNumMin, missionTargetNumMax;

    bool operator==(const Missions&) const = default;
};

/// The mission whose reward is being claimed.
struct MissionClaim {
    int endMissionTypNum = 0; ///< its slot, or 0
    std::optional<Currency> endMissionRewardTyp;
    int endMissionRewardNum = 0;
};

} // namespace tessaloom::game
