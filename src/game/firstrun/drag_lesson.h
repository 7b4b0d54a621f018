#pragma once

#include "clip/symbol.h"

// A hand that shows how a piece is dragged from the queue to its cell.

namespace tessaloom::game {

struct Game;

void addDragLesson(clip::Symbol& step);

/// Lets the hand of the step that shows act out a move that is really open on the board, after some frames.
void showFirstMove(Game& game, int delay);

} // namespace tessaloom::game
