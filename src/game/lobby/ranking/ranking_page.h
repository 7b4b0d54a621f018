#pragma once

#include "clip/symbol.h"
#include "game/core/game.h"

// The menu's page that lists the server's best players on a board that is dragged up and down.

namespace tessaloom::game {

/// The frames of `mc_rankingclip`. It plays from `Loading` to `Waiting`, where it rests until the reply arrives.
enum class RankingFrame { Idle = 1, Loading, Waiting = 14, List };

clip::Symbol rankingPageLook();

void installRankingPage(Game& game);

} // namespace tessaloom::game
