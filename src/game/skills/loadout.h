#pragma once

// The page before a battle, on which the player picks six skills and pays a life.

namespace tessaloom::game {

struct Game;

void installLoadout(Game& game);

} // namespace tessaloom::game
