#include "game/root/back_key.h"

#include "game/battle/battle.h"
#include "game/dialogs/exit_popup.h"
#include "game/firstrun/first_run.h"

namespace tessaloom::game {
namespace {

void backMessageEnd(Game& game)
{
    game.screen.focus0();
    if (!game.dialog.backOut()) showExitPopup(game.screen);
}

void backMenuEnd(Game& game)
{
    if (!game.menu.isLocked()) game.menu.close(ClosedBy::BackKey);
}

void backInLobby(Game& game)
{
    if (game.dialog.isShown()) {
        backMessageEnd(game);
    } else if (isShown(firstRunClip(game))) {
        // The tutorial's steps count on the page that they opened.
        showExitPopup(game.screen);
    } else if (game.menu.isOpen()) {
        backMenuEnd(game);
    } else {
        // A page that is still opening must be closed too, or a replay chosen on the map would stay in force.
        game.menu.close(ClosedBy::BackKey);
        game.menu.hide();
        game.dialog.close();
        game.screen.go(RootFrame::Title);
    }
}

} // namespace

void onBackKey(Game& game)
{
    switch (game.state.app.isCurrentFrameNum) {
    case ScreenStep::StartUp:
    case ScreenStep::Title: showExitPopup(game.screen); break;
    case ScreenStep::Lobby: backInLobby(game); break;
    case ScreenStep::Battle:
        // A card's text may hold the keyboard, which the key takes back as it does from the coupon field.
        game.screen.focus0();
        if (isShown(firstRunClip(game)) || !backInBattle(game)) showExitPopup(game.screen);
        break;
    case ScreenStep::Advert: break;
    }
}

} // namespace tessaloom::game
