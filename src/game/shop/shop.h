#pragma once

#include "game/core/game.h"

// The menu's shop page: battle items, the drawing, and packs of gold and gems.

namespace tessaloom::game {

void installShop(Game& game);

/// Opens the shop on its gold packs or its gem packs, in silence.
void goldChargeMove(Game& game);
void gemChargeMove(Game& game);

} // namespace tessaloom::game
