#pragma once

namespace tessaloom::game {

struct Game;

/// Loads the monsters of the chosen stage, and works out the action points from them and the deck as it is now.
/// On a cleared map that is its last stage.
void actionPointMonsterInfoSet(Game& game);

} // namespace tessaloom::game
