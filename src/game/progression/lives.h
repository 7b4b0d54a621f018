#pragma once

#include "game/core/game.h"

// A battle costs a life, and spent lives come back with time. The count and the countdown show on the loadout
// page's `btn_start`, in `txt_num` and `txt_lifetime`.

namespace tessaloom::game {

/// Wires the refill that the no-life dialog sells, and the replies that bring lives back.
void installLives(Game& game);

/// Makes the life timer and credits the time since the last play. It runs once, on the check step.
void lifeInitCheck(Game& game);

/// Pays a life behind the battle's wait page. The server's reply puts the menu away and starts the battle.
void gameLifeUse(Game& game);

} // namespace tessaloom::game
