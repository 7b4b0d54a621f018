#pragma once

#include "game/battle/battle_state.h"

namespace tessaloom::game {

/// Half of the time, the skeleton in a slot throws a bone that knocks the first placed piece off the board.
void skeletonRandomAttack(Battle& battle, int slot);

/// Half of the time, and three times a battle at most, the monster in a slot casts dark magic on the first placed
/// piece, whose cell is then out of play.
void darknessRandomAttack(Battle& battle, int slot);

} // namespace tessaloom::game
