/*
 * Picks the bot's next placement by trying each queued piece on each free cell that takes it and
 * scoring the row and the column through that cell. A line's score joins its guessed damage with
 * the number of cells that are filled or could be filled from the rest of the queue. Nothing is
 * kept between calls, so the choice depends on the given sight alone.
 */
#include "bot/tactics.h"

#include "game/battle/rules/line_damage.h"

#include <algorithm>
#include <vector>

namespace tessaloom::bot {
namespace {

// Cells lie row by row: cell 13 is in column 13 % 5 = 3, and its row starts at 13 - 3 = 10.
constexpr std::size_t side = 5;

/// The screen does not show a cell's damage, so each is taken for this much, and a pair for as much again.
constexpr int guessedDamage = 10;

bool fitsAnywhere(const std::string& piece)
{
    // A look with this prefix goes only on a cell of the same look.
    return !piece.starts_with("TQSSKILL");
}

int guessDamage(const std::string& look, game::Element target)
{
    const auto skill = game::Skill::fromCode(look);
    return skill ? game::cellDamage(skill->element, target, guessedDamage) : guessedDamage;
}

// At 50 damage, three filled cells and none in reach are worth 50 * (27 + 27) = 2700, but two
// filled and one in reach 50 * (8 + 27) = 1750.
constexpr int cube(int number)
{
    return number * number * number;
}

/// How a line would stand after a move.
struct Prospect {
    int damage = 0;
    int filled = 0;
    int inReach = 0; ///< its free cells that the rest of the queue fits

    /// Grows steeply, so that one line is finished before the next is begun.
    int worth() const { return damage * (cube(filled) + cube(filled + inReach)); }
};

Prospect prospectOf(const Sight& sight, std::size_t first, std::size_t step, std::size_t cell, std::size_t place)
{
    std::vector<std::string> others(sight.queue.begin(), sight.queue.end());
    // The placed piece must not also count as one that could fill another cell.
    others.erase(others.begin() + static_cast<std::ptrdiff_t>(place));
    Prospect prospect;
    for (std::size_t index = first; index < first + side * step; index += step) {
        const SeenCell& seen = sight.cells[index];
        // One dark cell makes the whole line worth 0.
        if (seen.state == CellState::Dark) return {};
        prospect.damage += guessDamage(seen.look, sight.target);
        if (index > first && seen.look == sight.cells[index - step].look) prospect.damage += guessedDamage;
        if (index == cell || seen.state == CellState::Filled) {
            ++prospect.filled;
            continue;
        }
        // An exact match is used up first, which saves the pieces that fit anywhere for cells that
        // nothing else matches.
        auto piece = std::ranges::find(others, seen.look);
        if (piece == others.end()) piece = std::ranges::find_if(others, fitsAnywhere);
        if (piece == others.end()) continue;
        others.erase(piece);
        ++prospect.inReach;
    }
    return prospect;
}

} // namespace

std::optional<Move> bestMove(const Sight& sight)
{
    std::optional<Move> best;
    // Starting below 0 lets a move through dark lines, worth 0, still be chosen over none.
    int bestWorth = -1, bestFilled = 0;
    for (std::size_t place = 0; place < sight.queue.size(); ++place) {
        const std::string& piece = sight.queue[place];
        for (std::size_t cell = 0; cell < sight.cells.size(); ++cell) {
            const SeenCell& seen = sight.cells[cell];
            if (seen.state != CellState::Free || (piece != seen.look && !fitsAnywhere(piece))) continue;
            const Prospect row = prospectOf(sight, cell - cell % side, 1, cell, place);
            const Prospect column = prospectOf(sight, cell % side, side, cell, place);
            const int worth = row.worth() + column.worth();
            // On a tie the earlier queue place wins, then the lower cell.
            if (worth <= bestWorth) continue;
            bestWorth = worth;
            bestFilled = std::max(row.filled, column.filled);
            best = {static_cast<int>(place) + 1, static_cast<int>(cell) + 1, bestFilled == side};
        }
    }
    const auto filled = std::ranges::count(sight.cells, CellState::Filled, &SeenCell::state);
    // The count of the best line includes the new piece, so 2 means that it joins at most one
    // filled cell.
    if (best) best->isAimless = bestFilled <= 2 && filled >= 3;
    return best;
}

} // namespace tessaloom::bot
