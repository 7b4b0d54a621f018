#pragma once

#include "game/core/game.h"

// The shop's game of chance. The payment's reply fixes the prize, and the end of the animation shows it.

namespace tessaloom::game {

void installDrawing(Game& game);

/// Sets up the drawing's tab, which has just been made.
void enterDrawing(Game& game);

/// Pays the gold or gems of a prize that is fixed, and forgets the prize. The end of the animation does this; so must
/// the end of the app, or a player who quits halfway would have paid for nothing.
void payDrawingPrize(Game& game);

} // namespace tessaloom::game
