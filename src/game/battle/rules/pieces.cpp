#include "game/battle/rules/pieces.h"

#include "game/data/random.h"

#include <initializer_list>

namespace tessaloom::game {
namespace {

using enum PieceWord;

/// Each of the words comes up once in `odds` rolls; the rest are skills of the deck.
Piece rollAmong(std::initializer_list<PieceWord> words, int odds, const BattleDeck& deck, Random& random)
{
    const int roll = random.below(odds);
    if (roll < std::ssize(words)) return words.begin()[roll];
    return drawEntry(deck, random).skill.value();
}

} // namespace

PieceBand bandOf(GameType map, int stage)
{
    if (map == GameType::None) return PieceBand::Plain;
    // Each half of an area opens with two plain stages, and shares the rest evenly between the other bands.
    constexpr int plainStages = 2;
    const int half = sizeOf(map).stages / 2;
    const int place = (stage - 1) % half - plainStages;
    if (place < 0) return PieceBand::Plain;
    return place < (half - plainStages) / 2 ? PieceBand::Bonus : PieceBand::Lucky;
}

DeckEntry drawEntry(const BattleDeck& deck, Random& random)
{
    return random.pick(deck);
}

Piece rollPiece(PieceBand band, const BattleDeck& deck, Random& random)
{
    constexpr int bonusOdds = 50, luckyOdds = 30;
    if (band == PieceBand::Bonus) return rollAmong({VitalBonus, ActionPointBonus, ResetBonus}, bonusOdds, deck, random);
    if (band == PieceBand::Lucky) return rollAmong({Lucky}, luckyOdds, deck, random);
    return drawEntry(deck, random).skill.value();
}

Piece rollRandomBox(const BattleDeck& deck, Random& random)
{
    constexpr int odds = 30;
    return rollAmong({VitalBonus, ActionPointBonus, ResetBonus, Lucky}, odds, deck, random);
}

} // namespace tessaloom::game
