#pragma once

#include "game/data/skill.h"

#include <string>
#include <string_view>

// What the look of a skill book and its behaviour agree on.

namespace tessaloom::game {

enum class SlotFrame { Plain = 1, Learnable, Locked, Equipped };
enum class BadgeFrame { Empty = 1, Level, Learnable };

/// A family of instances with one member for each place on a book's page.
struct PlaceNames {
    std::string_view normal, special;
    int normalPlaces = normalSkillCount; ///< those beyond the normal skills are spare, and stay hidden

    std::string operator()(SkillKind kind, int number) const
    {
        return std::string(kind == SkillKind::Normal ? normal : special) + std::to_string(number);
    }
    std::string operator()(Skill skill) const { return (*this)(skill.kind, skill.number); }
};

/// The instance names that set one of the three books apart.
struct BookNames {
    std::string_view book, tabs;
    PlaceNames buttons; ///< through which the player presses a skill
};

inline constexpr BookNames loadoutBookNames{"mc_rskillclip", "mc_rs", {"btn_blank_rnormal", "btn_blank_rspecial"}};
inline constexpr BookNames skillBookNames{"mc_skillclip", "mc_s", {"btn_blank_normal", "btn_blank_special"}};
inline constexpr BookNames usageBookNames{"mc_askillclip", "mc_as", {"btn_receive", "btn_sreceive", 8}};

inline constexpr PlaceNames slotNames{"normalskillbg", "specialskillbg", 12}; ///< each after its element's word
inline constexpr PlaceNames levelBadgeNames{"mc_skilllevelview", "mc_specialskilllevelview", 12};
inline constexpr PlaceNames useCountNames{"txt_num", "txt_snum", 8};
inline constexpr PlaceNames useProgressNames{"mc_progress", "mc_sprogress"};

/// Such as "mc_firenormalskillbg3".
inline std::string slotName(Skill skill)
{
    return std::string("mc_").append(wordOf(skill.element)) + slotNames(skill);
}

/// The frame around the selected slot of a kind: it marks slot n on its frame n + 1.
constexpr std::string_view highlightName(SkillKind kind)
{
    return kind == SkillKind::Normal ? "mc_skillselectclip" : "mc_specialskillselectclip";
}

} // namespace tessaloom::game
