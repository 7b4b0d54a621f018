#pragma once

#include "game/core/game.h"

namespace tessaloom::game {

/// Wires the level-up page and its reward.
void installLevels(Game& game);

/// Sets the level and the hero's vital and resets from the experience, and announces a level that is new.
void levelCheck(Game& game);

} // namespace tessaloom::game
