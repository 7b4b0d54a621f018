/*
 * Decides which skills a player's level opens and which use milestone can be claimed. Only catchUp
 * changes anything; saving is left to its caller.
 */
#include "game/skills/skill_rules.h"

#include <algorithm>

namespace tessaloom::game {

bool isUnlocked(Skill skill, int playerLevel)
{
    const std::optional<int> unlockLevel = skill.unlockLevel();
    return unlockLevel && *unlockLevel <= playerLevel;
}

bool catchUp(Skills& skills, Element element, int playerLevel)
{
    bool changed = false;
    for (const Skill skill : skillsOf(element, SkillKind::Normal)) {
        // Only locked entries move on, so a learned skill keeps its level and a second call
        // changes nothing.
        if (skills.skillHaveArray[skill] != skillLocked || !isUnlocked(skill, playerLevel)) continue;
        skills.skillHaveArray[skill] = skillLearnable;
        changed = true;
    }
    return changed;
}

std::optional<UseMilestone> nextMilestone(UseMilestone claimed)
{
    // Finds the first milestone above the claimed one, which needs useMilestones in ascending
    // order.
    const auto* next = std::ranges::upper_bound(useMilestones, claimed);
    if (next == std::end(useMilestones)) return std::nullopt;
    return *next;
}

std::optional<UseMilestone> dueMilestone(const Skills& skills, Skill skill)
{
    const std::optional<UseMilestone> next = nextMilestone(skills.skillReceiveArray[skill]);
    // With Uses100 claimed and 1200 uses, this gives Uses500; Uses1000 follows once that is
    // claimed.
    return next && skills.skillUsedArray[skill] >= usesOf(*next) ? next : std::nullopt;
}

} // namespace tessaloom::game
