#pragma once

#include "clip/symbol.h"
#include "game/core/game.h"

// The first-run clip `mc_inittutorial`: the intro story with the making of an account, and later the tutorial.

namespace tessaloom::game {

inline constexpr float firstRunHiddenX = -800;

clip::Symbol firstRunLook();

Clip& firstRunClip(Game& game);
void showFirstRun(Game& game, std::string_view label);
void hideFirstRun(Game& game);

} // namespace tessaloom::game
