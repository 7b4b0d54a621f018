/*
 * Lays out the skills in one fixed table and derives position, code, picture, damage and unlock
 * level from a skill's element, kind and number alone. The lists and the code lookup read the
 * table, while ordinal() computes the same order by arithmetic, so the loops and the formula must
 * change together.
 */
#include "game/data/skill.h"

#include <algorithm>

namespace tessaloom::game {

namespace {

constexpr int skillsPerElement = normalSkillCount + specialSkillCount;

// Filled at compile time, where a write past the array's end would stop the build.
constexpr auto skills = [] {
    std::array<Skill, skillCount> all;
    auto place = all.begin();
    for (const Element element : allElements)
        for (const SkillKind kind : allSkillKinds)
            for (int number = 1; number <= countOf(kind); ++number) *place++ = {element, kind, number};
    return all;
}();

/// What sets an element's skills apart: the damage of its first skills at level 1, and when its first one unlocks.
struct ElementTraits {
    DamageRange normal, special;
    int firstUnlockLevel = 0;
};

constexpr ElementTraits traitsOf(Element element)
{
    if (element == Element::Blessing) return {{6, 9}, {12, 13}, 4};
    if (element == Element::Poison) return {{6, 9}, {12, 13}, 7};
    return {{5, 8}, {10, 12}, 1};
}

/// What training adds to both ends of the damage; the last level is worth two.
constexpr Numbered<int, maxSkillLevel> trainingBonus{0, 1, 2, 3, 4, 5, 6, 7, 8, 10};
constexpr int levelsBetweenUnlocks = 9;

} // namespace

std::optional<Skill> Skill::fromCode(std::string_view code)
{
    // Builds each candidate's code and compares the whole text, so the spelling is defined only in
    // code().
    const auto found = std::ranges::find(skills, code, &Skill::code);
    if (found == skills.end()) return std::nullopt;
    return *found;
}

int Skill::ordinal() const
{
    // Water's second special skill gives (2 - 1) * 12 + 7 + 2 = 21.
    return (numberOf(element) - 1) * skillsPerElement + (isSpecial() ? normalSkillCount : 0) + number;
}

std::string Skill::code() const
{
    return std::string("TQSSKILL") + letterOf(element) + (isSpecial() ? "S000" : "000") + std::to_string(number);
}

std::string Skill::picture() const
{
    return std::string("skills/").append(wordOf(element)).append(wordOf(kind)) + "Skill" + std::to_string(number);
}

DamageRange Skill::damage(int level) const
{
    const DamageRange base = isSpecial() ? traitsOf(element).special : traitsOf(element).normal;
    // Fire's third normal skill at level 10 adds 2 + 10 to 5 and 8, giving 17 to 20.
    const int bonus = number - 1 + trainingBonus[level];
    return {base.min + bonus, base.max + bonus};
}

std::optional<int> Skill::unlockLevel() const
{
    if (isSpecial()) return std::nullopt;
    // Poison's seventh normal skill unlocks at 7 + 6 * 9 = 61.
    return traitsOf(element).firstUnlockLevel + (number - 1) * levelsBetweenUnlocks;
}

std::span<const Skill> allSkills()
{
    return skills;
}

std::span<const Skill> skillsOf(Element element, SkillKind kind)
{
    // ordinal() counts from 1, the array from 0.
    const auto first = static_cast<std::size_t>(Skill{element, kind, 1}.ordinal() - 1);
    return {&skills.at(first), static_cast<std::size_t>(countOf(kind))};
}

} // namespace tessaloom::game
