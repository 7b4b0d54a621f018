#pragma once

#include "game/battle/rules/board.h"

namespace tessaloom::game {

/// The damage one cell deals to a monster: doubled by the next element on the ring, halved by the one before.
constexpr int cellDamage(Element cell, Element target, int damage)
{
    if (cell == Element::None || target == Element::None) return damage;
    if (cell == next(target)) return damage * 2;
    if (target == next(cell)) return damage / 2;
    return damage;
}

/// The extra damage for the equal neighbours in a line. All cells without a skill count as equal.
int comboBonus(const Board& board, Line line);

/// What a clear brings.
struct ClearYield {
    int damage = 0;
    int vital = 0, actionPoints = 0, resets = 0;

    bool operator==(const ClearYield&) const = default;
};

/// Adds up the lines' cells against a monster's element. A crossing cell counts in both its lines.
ClearYield yieldOf(const Board& board, const Lines& lines, Element target);

} // namespace tessaloom::game
