#pragma once

#include "game/core/game.h"

namespace tessaloom::game {

/// Wires the daily bonus's page, and the replies that lead to it.
void installDailyBonus(Game& game);

/// On a new server day: clears the count of rewarded videos and, once the tutorial is done, grants the daily bonus
/// and renews the missions.
void dayCheck(Game& game);

} // namespace tessaloom::game
