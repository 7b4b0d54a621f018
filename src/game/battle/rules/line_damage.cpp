/*
 * Turns cleared lines into damage and bonuses: cells are weighed against the target's element,
 * each line adds its combo, and a cross raises the total at the end.
 */
#include "game/battle/rules/line_damage.h"

namespace tessaloom::game {
namespace {

constexpr int damagePerPair = 10;
constexpr int crossBonusShare = 10; ///< a cross deals a tenth more
constexpr int vitalPerBonus = 30, actionPointsPerBonus = 2, resetsPerBonus = 1;

} // namespace

int comboBonus(const Board& board, Line line)
{
    int pairs = 0;
    // Starts at 2, as each cell is compared with the one before it. Skills A A A B B make 3 pairs,
    // so 30 extra damage; five equal cells make 40.
    for (int place = 2; place <= lineLength; ++place)
        if (board[line.cell(place)].setPuzzleFloor == board[line.cell(place - 1)].setPuzzleFloor) ++pairs;
    return pairs * damagePerPair;
}

ClearYield yieldOf(const Board& board, const Lines& lines, Element target)
{
    ClearYield yield;
    for (const Line line : lines) {
        for (int place = 1; place <= lineLength; ++place) {
            const BoardCell& cell = board[line.cell(place)];
            yield.damage += cellDamage(cell.setPuzzleTypeNum, target, cell.setPuzzleDamageNum);
            if (cell.word == PieceWord::VitalBonus) yield.vital += vitalPerBonus;
            if (cell.word == PieceWord::ActionPointBonus) yield.actionPoints += actionPointsPerBonus;
            if (cell.word == PieceWord::ResetBonus) yield.resets += resetsPerBonus;
        }
        yield.damage += comboBonus(board, line);
    }
    // Comes after both lines, so that the tenth covers their combos too. It is rounded down: 95
    // damage gains 9 and becomes 104.
    if (crossingOf(lines)) yield.damage += yield.damage / crossBonusShare;
    return yield;
}

} // namespace tessaloom::game
