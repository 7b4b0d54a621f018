#pragma once

#include "game/core/game.h"

// The shop's game of chance. The prize is fixed and given with the payment, and the end of the animation shows it.

namespace tessaloom::game {

void installDrawing(Game& game);

/// Sets up the drawing's tab, which has just been made.
void enterDrawing(Game& game);

} // namespace tessaloom::game
