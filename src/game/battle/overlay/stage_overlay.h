#pragma once

#include "clip/symbol.h"

// The clip `mc_start`, which lies over the battle screen: the intro and its cards, the wait for the server, and the
// two result pages. While it shows, no touch reaches the board.

namespace tessaloom::game {

struct Game;

/// What a finished battle brought.
struct BattleResult {
    bool isVictory = false;
    int resultExp = 0, resultGold = 0, resultGem = 0;
    int isAreaClearNum = 0; ///< the area or floor after the one that this battle cleared, or 0
};

/// The overlay's pages that the back key tells apart.
enum class OverlayPage { Other, DataSave, Result };

/// Place it as `mc_start` at the stage's origin, on the battle step only, above everything else of that step.
clip::Symbol stageOverlayLook();

/// Runs once in the battle step: writes the stage's title into the intro, and lets the intro lead on to its cards.
void startOverlay(Game& game);
/// Brings the overlay back, from wherever it is, on "Data Save!".
void showDataSave(Game& game);
/// Plays on to the victory or the defeat page, which celebrates a cleared area and leads out of the battle. It does
/// nothing unless "Data Save!" shows, so a late reply may call it.
void showResult(Game& game, const BattleResult& result);
/// The page that shows; `Other` too while the overlay is hidden, on its way to a result page, or gone.
OverlayPage overlayPage(Game& game);

} // namespace tessaloom::game
