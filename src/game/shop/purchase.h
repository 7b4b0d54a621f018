#pragma once

#include "game/core/game.h"
#include "game/shop/goods.h"

// Buying the selected item or pack: the question, the payment and the receipt.

namespace tessaloom::game {

void installPurchases(Game& game);

/// Asks whether to buy the shelf's selected entry.
void buyPopUp(Game& game, const Shelf& shelf);

} // namespace tessaloom::game
