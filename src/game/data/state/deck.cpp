/*
 * Derives a new player's deck from the default skill states, so both agree on skills and levels.
 */
#include "game/data/state/deck.h"

#include "game/data/state/skills.h"

namespace tessaloom::game {

BattleDeck startingDeck()
{
    constexpr Skills known;
    BattleDeck deck;
    for (const Skill skill : allSkills())
        if (known.level(skill) > 0) deck.push_back(DeckEntry::of(skill, known.level(skill)));
    return deck;
}

} // namespace tessaloom::game
