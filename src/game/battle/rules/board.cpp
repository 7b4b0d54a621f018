/*
 * Rolls what board cells hold, and finds the lines that are ready to clear. A cell's damage is
 * fixed when it is rolled, not when it is cleared. crossingOf relies on the order in which
 * fullLines returns its lines.
 */
#include "game/battle/rules/board.h"

#include "game/data/random.h"

namespace tessaloom::game {
namespace {

constexpr DamageRange luckyPieceDamage{15, 20};
constexpr DamageRange luckyBlockDamage{15, 30};

int roll(DamageRange range, Random& random)
{
    return random.between(range.min, range.max);
}

bool isFull(Line line, const std::function<bool(int)>& isFilled)
{
    for (int place = 1; place <= lineLength; ++place)
        if (!isFilled(line.cell(place))) return false;
    return true;
}

} // namespace

BoardCell rollSkillCell(const BattleDeck& deck, Random& random)
{
    const DeckEntry entry = drawEntry(deck, random);
    return {.setPuzzleFloor = entry.skill,
            .setPuzzleTypeNum = entry.skill.value().element,
            .setPuzzleDamageNum = roll(entry.damage, random)};
}

BoardCell rollWordCell(PieceWord word, Random& random)
{
    // Only a lucky piece deals damage; the bonus words carry 0, and the element stays None for all
    // of them.
    return {.word = word, .setPuzzleDamageNum = word == PieceWord::Lucky ? roll(luckyPieceDamage, random) : 0};
}

BoardCell rollLuckyBlock(Random& random)
{
    return {.setPuzzleTypeNum = random.pick(allElements), .setPuzzleDamageNum = roll(luckyBlockDamage, random)};
}

Lines fullLines(const std::function<bool(int)>& isFilled)
{
    Lines lines;
    // The row comes first, so it is the front line whenever both are found.
    for (const bool isRow : {true, false}) {
        // The number stops at the first full line, or runs to 6 if there is none. With columns 2
        // and 4 full, only column 2 is returned.
        Line line{isRow, 1};
        while (line.number <= lineLength && !isFull(line, isFilled)) ++line.number;
        if (line.number <= lineLength) lines.push_back(line);
    }
    return lines;
}

std::optional<int> crossingOf(const Lines& lines)
{
    if (lines.size() < 2) return std::nullopt;
    // Row 2 and column 4 meet at (2 - 1) * 5 + 4 = 9.
    return lines.front().cell(lines.back().number);
}

} // namespace tessaloom::game
