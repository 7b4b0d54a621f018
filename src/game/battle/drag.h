#pragma once

#include "game/battle/battle_state.h"

namespace tessaloom::game {

/// Lets the player take a piece from the queue or the random box, and drop it.
void wireDragging(Battle& battle);

} // namespace tessaloom::game
