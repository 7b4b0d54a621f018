#pragma once

#include "game/data/damage_range.h"
#include "game/data/element.h"
#include "game/data/language.h"

#include <optional>
#include <span>
#include <string>

namespace tessaloom::game {

/// Normal skills unlock with the player's level; special skills are won in the drawing.
enum class SkillKind { Normal = 1, Special };

inline constexpr auto allSkillKinds = enumerators<SkillKind, 2>();
inline constexpr int normalSkillCount = 7;
inline constexpr int specialSkillCount = 5;
inline constexpr int skillCount = elementCount * (normalSkillCount + specialSkillCount);
inline constexpr int maxSkillLevel = 10;

/// How many skills of a kind each element has.
constexpr int countOf(SkillKind kind)
{
    return kind == SkillKind::Normal ? normalSkillCount : specialSkillCount;
}

/// "Normal" or "Special", as store keys and picture names spell the kind.
constexpr std::string_view wordOf(SkillKind kind)
{
    return kind == SkillKind::Normal ? "Normal" : "Special";
}

/// One of the 96 skills.
struct Skill {
    Element element = Element::Fire;
    SkillKind kind = SkillKind::Normal;
    int number = 1; ///< from 1, within its element and kind

    /// Nothing for a text that is no skill's code.
    static std::optional<Skill> fromCode(std::string_view code);

    constexpr bool isSpecial() const { return kind == SkillKind::Special; }
    /// Its place in allSkills(), from 1.
    int ordinal() const;
    /// Such as "TQSSKILLF0001" or "TQSSKILLFS0001"; also the label of the skill's frame in a picture clip.
    std::string code() const;
    /// Such as "skills/fireNormalSkill1".
    std::string picture() const;
    const Localized& name() const;
    /// The damage at a training level from 1 to 10.
    DamageRange damage(int level) const;
    /// The player level at which a normal skill can be learned; a special skill has none.
    std::optional<int> unlockLevel() const;

    bool operator==(const Skill&) const = default;
};

/// Fire to poison, each element's normal skills before its special ones.
std::span<const Skill> allSkills();
/// One element's skills of one kind, by number.
std::span<const Skill> skillsOf(Element element, SkillKind kind);

} // namespace tessaloom::game
