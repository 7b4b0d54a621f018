#pragma once

#include "clip/symbol.h"
#include "game/core/game.h"

namespace tessaloom::game {

clip::Symbol myInfoLook();
/// Fills and wires the view of the player's account and progress, which the panel shows.
void myInfoSet(Game& game, Clip& panel);

} // namespace tessaloom::game
