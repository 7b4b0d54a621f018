#pragma once

#include "clip/symbol.h"
#include "game/core/game.h"

// The menu's first page, with a tab for the player's account and progress and one for the options.

namespace tessaloom::game {

/// The frames of `mc_infoclip`.
enum class InfoView { MyInfo = 1, Options };

clip::Symbol infoPageLook();

void installInfoPage(Game& game);
/// Turns the page to one of its tabs, in silence; does nothing while the menu is on another page.
void showInfoView(Game& game, InfoView view);

} // namespace tessaloom::game
