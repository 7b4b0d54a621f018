#pragma once

#include "game/battle/battle_state.h"

namespace tessaloom::game {

/// A tenth, rounded up: the share that the vital, the attack and the revival items give.
constexpr int tenthOf(int amount)
{
    return (amount + 9) / 10;
}

/// Shows the items that the player holds, and spends one of each that does not wait for its moment.
void itemSet(Battle& battle);

/// Whether the revival or the complete defence can still fire in this battle.
bool isAvailable(const Battle& battle, Item item);
/// Spends one of an item, lets it act, and saves the count.
void itemUse(Battle& battle, Item item);

/// Takes the skill that an item lent for this battle out of the deck.
void returnLentSkill(Battle& battle);

} // namespace tessaloom::game
