#pragma once

#include "game/core/game.h"

namespace tessaloom::game {

/// Fetches the account from the server and merges it into the state. Its "ok" reply plays the maker's splash, which
/// is the only road off the boot step.
void tessaloomDataLoad(Game& game);

} // namespace tessaloom::game
