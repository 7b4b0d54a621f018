/*
 * Derives resets, gold, skills and frame label from the level alone.
 */
#include "game/progression/level_rules.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tessaloom::game {

// Level 20 still gives 3, level 21 gives 4.
int skillResetCount(int level)
{
    constexpr int firstResets = 3, levelsPerReset = 20;
    return firstResets + (level - 1) / levelsPerReset;
}

// Levels 1 to 10 pay 200, level 11 pays 250. Past level 70 the bands run out and at() throws.
int levelUpGold(int level)
{
    constexpr int levelsPerBand = 10;
    constexpr std::array goldByBand{200, 250, 300, 400, 500, 600, 700};
    return goldByBand.at((level - 1) / levelsPerBand);
}

std::vector<Skill> skillsUnlockedAt(int level)
{
    std::vector<Skill> skills;
    std::ranges::copy_if(allSkills(), std::back_inserter(skills),
                         [level](Skill skill) { return skill.unlockLevel() == level; });
    return skills;
}

// levelUpClip labels its frames with this and levelUpView jumps to them by it.
std::string levelLabel(int level)
{
    return "레벨" + std::to_string(level);
}

} // namespace tessaloom::game
