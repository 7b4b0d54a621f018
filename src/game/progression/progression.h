#pragma once

#include "game/core/game.h"
#include "game/dialogs/dialog_look.h"

// What grows with play and with time: levels, lives, the daily bonus and the daily missions.

namespace tessaloom::game {

void addProgressionDialogBodies(DialogBodies& bodies);

void installProgression(Game& game);

} // namespace tessaloom::game
