#pragma once

#include "game/battle/rules/board.h"
#include "game/ui/widgets.h"

// The cells and the pieces. Each has one picture, `mc_tile`, which its frames change and its states move.

namespace tessaloom::game {

Symbol cellLook();
Symbol queuedPieceLook();
Symbol draggedPieceLook();
/// Its origin is its top left corner.
Symbol randomBoxLook();

/// The colour in which a cell bursts.
clip::Color colorOf(const BoardCell& cell);

/// Shows a piece on a queued or the dragged piece, which arrives with this motion.
void showPiece(clip::Clip& clip, const Piece& piece, const clip::Motion& arrival);
clip::Motion dealtTo(int place);
clip::Motion shiftedTo(int place);
clip::Motion pickedUp();
/// The queue dims while a turn runs, and lights up again from the left.
clip::Motion queueWaits();
clip::Motion queueWakes(int place);

} // namespace tessaloom::game
