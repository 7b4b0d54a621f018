#pragma once

#include "game/battle/rules/pieces.h"

#include <functional>
#include <optional>
#include <vector>

namespace tessaloom::game {

inline constexpr int lineLength = 5;
inline constexpr int cellCount = lineLength * lineLength;

/// What a cell holds: a skill, a lucky or bonus piece, or else a lucky block.
struct BoardCell {
    std::optional<Skill> setPuzzleFloor; ///< the skill that it asks for
    std::optional<PieceWord> word;       ///< the piece that was laid on it in place of a skill
    Element setPuzzleTypeNum = Element::None;
    int setPuzzleDamageNum = 0;
};

/// The cells row by row.
using Board = Numbered<BoardCell, cellCount>;

/// A cell that asks for one of the deck's skills, with its damage rolled.
BoardCell rollSkillCell(const BattleDeck& deck, Random& random);
/// A cell on which a lucky or bonus piece was laid.
BoardCell rollWordCell(PieceWord word, Random& random);
/// What a cross leaves where its lines met.
BoardCell rollLuckyBlock(Random& random);

/// A row or a column.
struct Line {
    bool isRow = true;
    int number = 1; ///< from the top or from the left

    /// Its cell 1 to 5, from the left or from the top.
    constexpr int cell(int place) const
    {
        return isRow ? (number - 1) * lineLength + place : (place - 1) * lineLength + number;
    }

    bool operator==(const Line&) const = default;
};

/// The lines of one clear: a row, a column, or a row and then a column.
using Lines = std::vector<Line>;

/// The topmost full row and the leftmost full column, as far as there are any.
Lines fullLines(const std::function<bool(int cell)>& isFilled);
/// The cell where two lines meet; nothing for a single line.
std::optional<int> crossingOf(const Lines& lines);

} // namespace tessaloom::game
