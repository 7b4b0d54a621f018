#pragma once

#include "game/data/skill.h"

namespace tessaloom::game {

/// The two states of a skill that is not learned; a learned skill's state is its level.
inline constexpr int skillLocked = 0;
inline constexpr int skillLearnable = 99;

constexpr bool isLearned(int haveState)
{
    return haveState >= 1 && haveState <= maxSkillLevel;
}

/// The last use reward that was claimed for a skill. The number is its count of uses in hundreds.
enum class UseMilestone { None = 0, Uses100 = 1, Uses500 = 5, Uses1000 = 10 };

/// One value for each of the 96 skills.
template <class T>
struct PerSkill {
    PerElement<Numbered<T, normalSkillCount>> normal;
    PerElement<Numbered<T, specialSkillCount>> special;

    constexpr T& operator[](Skill skill)
    {
        return skill.isSpecial() ? special[skill.element][skill.number] : normal[skill.element][skill.number];
    }
    constexpr const T& operator[](Skill skill) const
    {
        return skill.isSpecial() ? special[skill.element][skill.number] : normal[skill.element][skill.number];
    }

    bool operator==(const PerSkill&) const = default;
};

/// A new player knows the first normal skill of fire to dark.
constexpr PerSkill<int> startingSkillStates()
{
    PerSkill<int> states;
    for (const Element element : allElements)
        if (element <= Element::Dark) states.normal[element][1] = 1;
    return states;
}

/// What the player has made of each skill.
struct Skills {
    PerSkill<int> skillHaveArray = startingSkillStates(); ///< skillLocked, skillLearnable or the level
    PerSkill<int> skillUsedArray;
    PerSkill<UseMilestone> skillReceiveArray;

    /// The skill's level, or 0 while it is not learned.
    constexpr int level(Skill skill) const { return isLearned(skillHaveArray[skill]) ? skillHaveArray[skill] : 0; }

    bool operator==(const Skills&) const = default;
};

} // namespace tessaloom::game
