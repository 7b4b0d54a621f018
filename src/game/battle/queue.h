#pragma once

#include "game/battle/battle_state.h"

namespace tessaloom::game {

/// Shows the resets left and deals the first five pieces.
void puzzlePieceInit(Battle& battle);
/// Takes the piece at a place out of the queue: those behind it move up, and a new one comes in last.
void puzzlePieceSet(Battle& battle, int place);
/// Adds resets, and brings their button back if the random box had taken its place.
void gainResets(Battle& battle, int resets);

/// Closes the queue for the length of a turn, and opens it again.
void closeQueue(Battle& battle);
void openQueue(Battle& battle);

void wireQueue(Battle& battle);

} // namespace tessaloom::game
