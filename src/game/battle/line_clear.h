#pragma once

#include "game/battle/battle_state.h"

namespace tessaloom::game {

/// After a piece was placed: clears the lines that are full and starts the turn, or else takes the action point.
void puzzleOkCheck(Battle& battle);

/// Lets the clear and refill clips work through the cleared cells.
void wireLineClears(Battle& battle);

} // namespace tessaloom::game
