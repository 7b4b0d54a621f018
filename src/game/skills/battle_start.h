#pragma once

// The way from the loadout page into a battle, or back out of it.

namespace tessaloom::game {

struct Game;

/// Wires the start button of a page that has just been made, and shows the lives on it.
void setUpStartButton(Game& game);

/// Gives back the position that the player had reached before a replay was chosen.
void putPositionBack(Game& game);

} // namespace tessaloom::game
