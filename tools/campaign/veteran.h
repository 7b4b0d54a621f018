#pragma once

#include "game/data/state.h"

namespace tessaloom::campaign {

/// The progress, skills and deck of a plausible player who stands before a stage for the first time.
///
/// They have won every earlier stage once and then in so many replays, which gives their level. They take on a dungeon
/// floor after every third area. Their deck holds the unlocked normal skills that suit the stage's monsters best,
/// trained evenly from level 1 in the first area to level 10 in the last. They own no special skill and no item.
game::GameState veteranBefore(game::GameType map, game::MapPosition stage, int replays);

} // namespace tessaloom::campaign
