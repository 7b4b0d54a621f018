#pragma once

#include "game/core/game.h"

namespace tessaloom::game {

/// Wires the menu's mission page and the claiming of a reward.
void installMissionPage(Game& game);

} // namespace tessaloom::game
