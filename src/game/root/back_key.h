#pragma once

#include "game/core/game.h"

namespace tessaloom::game {

/// Goes one step back from wherever the player is, always in silence.
void onBackKey(Game& game);

} // namespace tessaloom::game
