#pragma once

// The legs of the tour. Each starts the game anew.

namespace tessaloom::tour {

class Tourist;

/// From an empty folder through the intro and the tutorial.
void tourFirstRun(Tourist& tourist);
/// The pages that greet a returning player: an update, the daily bonus, a new level.
void tourGreetings(Tourist& tourist);
/// Every page and tab of the menu, with all that can be bought and claimed there.
void tourMenu(Tourist& tourist);
/// What a player with nothing is told.
void tourShortages(Tourist& tourist);
/// The cards, fights, results and the advert after them.
void tourBattles(Tourist& tourist);

} // namespace tessaloom::tour
