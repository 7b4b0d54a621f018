#pragma once

#include "clip/symbol.h"
#include "game/core/game.h"

namespace tessaloom::game {

/// The frames of the sound switch.
inline constexpr int soundOnFrame = 1, soundOffFrame = 2;

clip::Symbol optionsLook();
/// Sets and wires the options, which the panel shows.
void optionsSet(Game& game, Clip& panel);

} // namespace tessaloom::game
