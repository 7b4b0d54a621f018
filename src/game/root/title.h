#pragma once

#include "clip/symbol.h"
#include "game/core/game.h"

namespace tessaloom::game {

/// The road from the title to the lobby: the button plays to its end, and then the title clip to its own.
inline constexpr int readyButtonEndFrame = 15, readyClipEndFrame = 24;

clip::Symbol titleLook();
void titleStep(Game& game);

} // namespace tessaloom::game
