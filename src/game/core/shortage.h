#pragma once

#include "game/core/game.h"

namespace tessaloom::game {

/// Whether the player holds less of a currency than a price. If so, the dialog turns to the page that says it.
bool reportShortage(Game& game, Currency currency, int price);

} // namespace tessaloom::game
