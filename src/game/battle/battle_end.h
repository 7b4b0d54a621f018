#pragma once

#include "game/battle/battle_state.h"

namespace tessaloom::game {

/// Ends a running battle, as a victory if the last monster fell: books its rewards and reports it to the server.
void vexmireReselt(Battle& battle);

/// Leaves a running battle for the lobby, with nothing gained. A battle that has ended goes on to its result.
void exitGame(Battle& battle);

} // namespace tessaloom::game
