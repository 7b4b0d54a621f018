#pragma once

// The tutorial: a tour of the menu, a free first battle, and a reward.

namespace tessaloom::game {

struct Game;

void installTutorial(Game& game);
/// Shows the first step. The result of the first battle shows the last one.
void openTutorial(Game& game);

} // namespace tessaloom::game
