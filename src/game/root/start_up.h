#pragma once

#include "clip/symbol.h"
#include "game/core/game.h"

// The steps between the start of the app and its title.

namespace tessaloom::game {

/// The last frame of the maker's splash, which lets the root play on.
inline constexpr int splashEndFrame = 35;

clip::Symbol splashLook();

/// Loads the store and starts the sign-in. The root rests here until the account has arrived.
void bootStep(Game& game);
/// Fits the daily missions to how far the player has come.
void dataStep(Game& game);
/// Catches up with the time that has passed since the last run, and checks the app's version.
void checkStep(Game& game);

} // namespace tessaloom::game
