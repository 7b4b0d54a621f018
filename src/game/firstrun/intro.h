#pragma once

#include "clip/symbol.h"
#include "game/core/game.h"

namespace tessaloom::game {

/// The first-run clip's frame that holds the intro, and the last frame of the story in it.
inline constexpr int introFrame = 2, storyEndFrame = 26;

clip::Symbol introLook();

/// Loads the player's account, or shows the intro, whose OK makes one.
void userIDCheck(Game& game);

} // namespace tessaloom::game
