#pragma once

#include "game/data/state/skills.h"

#include <optional>

namespace tessaloom::game {

/// Whether a player of this level has reached a normal skill.
bool isUnlocked(Skill skill, int playerLevel);

/// Makes learnable every locked normal skill of an element that the player's level has reached, however many levels
/// were passed at once. Returns whether there was any.
bool catchUp(Skills& skills, Element element, int playerLevel);

/// The milestones of a skill's use, in the order in which they are claimed.
inline constexpr UseMilestone useMilestones[] = {UseMilestone::Uses100, UseMilestone::Uses500, UseMilestone::Uses1000};
inline constexpr int gemsPerMilestone = 30;

constexpr int usesOf(UseMilestone milestone)
{
    return numberOf(milestone) * 100;
}

/// The milestone after the one claimed last; nothing once all are claimed.
std::optional<UseMilestone> nextMilestone(UseMilestone claimed);
/// The milestone that a claim would pay now: one at a time, however many the count has passed.
std::optional<UseMilestone> dueMilestone(const Skills& skills, Skill skill);

} // namespace tessaloom::game
