#pragma once

#include "clip/geometry.h"
#include "game/data/skill.h"

// Where the main things of the three pages stand on the stage, for their looks and for whoever points at them.

namespace tessaloom::game {

/// A book of skills: the element tabs, over two rows of normal skills and one of special skills.
struct BookLayout {
    static constexpr float tabHeight = 64, slotSide = 72, pitch = 82, margin = 6;

    clip::Rect area;    ///< the tabs included
    float slotLift = 0; ///< how far a slot stands above the middle of its row, to leave room under it

    constexpr clip::Rect tabs() const { return {area.left, area.top, area.width, tabHeight}; }
    constexpr clip::Rect page() const { return {area.left, area.top + tabHeight, area.width, area.height - tabHeight}; }
    constexpr float rowHeight() const { return (page().height - 4 * margin) / 3; }

    constexpr clip::Rect rows(SkillKind kind) const
    {
        const float left = area.left + margin, width = area.width - 2 * margin;
        if (kind == SkillKind::Normal) return {left, page().top + margin, width, 2 * rowHeight()};
        return {left, area.bottom() - 2 * margin - rowHeight(), width, rowHeight() + margin};
    }

    /// The middle of a skill's slot. Each row is centred, so the normal skills lie four over three, like bricks.
    constexpr clip::Point slot(SkillKind kind, int number) const
    {
        constexpr int firstRow = 4;
        constexpr float normalSpread = 1.16F; // the short rows stand a little looser
        float column = static_cast<float>(number) - (specialSkillCount + 1) / 2.F, row = 0;
        if (kind == SkillKind::Normal) {
            const bool upper = number <= firstRow;
            column = static_cast<float>(number) - (upper ? 1 + firstRow : firstRow + 1 + normalSkillCount) / 2.F;
            column *= normalSpread;
            row = upper ? -0.5F : 0.5F;
        }
        return rows(kind).centre() + clip::Point{column * pitch, row * rowHeight() - slotLift};
    }
};

inline constexpr clip::Rect loadoutDeckArea{26, 134, 428, 82};
inline constexpr clip::Rect loadoutNoticeArea{26, 218, 428, 28};
inline constexpr BookLayout loadoutBookLayout{{26, 248, 428, 342}};
inline constexpr clip::Rect startButtonArea{80, 598, 320, 76};
/// The heart on the start button, which counts the lives.
inline constexpr clip::Rect livesArea = clip::Rect::around(startButtonArea.centre() + clip::Point{108, -15}, {80, 72});

inline constexpr BookLayout skillBookLayout{{26, 136, 428, 382}};
/// The card with the selected skill's name, its damage and the train button.
inline constexpr clip::Rect skillCardArea{26, 526, 428, 136};

inline constexpr BookLayout usageBookLayout{{26, 160, 428, 476}, 22};
inline constexpr clip::Rect usageNoteArea{50, 638, 380, 38};

} // namespace tessaloom::game
