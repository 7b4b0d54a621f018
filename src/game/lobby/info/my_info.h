#pragma once

#include "clip/symbol.h"
#include "game/core/game.h"

namespace tessaloom::game {

/// The bar of experience at its fullest.
inline constexpr clip::Size experienceBarSize{284, 18};

clip::Symbol myInfoLook();
/// Fills and wires the view of the player's account and progress, which the panel shows.
void myInfoSet(Game& game, Clip& panel);

} // namespace tessaloom::game
