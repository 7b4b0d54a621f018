/*
 * Takes the player from the loadout page into a battle. A press on the start button is checked for
 * an open page, a resting button, a full deck and enough lives; then the menu is locked and the
 * button plays on to its call frame. The listener there either uses a life or, during the
 * tutorial, goes straight to the battle.
 */
#include "game/skills/battle_start.h"

#include "game/battle/battle_entry.h"
#include "game/core/game.h"
#include "game/core/shortage.h"
#include "game/progression/lives.h"
#include "game/skills/deck_rules.h"
#include "game/skills/loadout_look.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

void askForFullDeck(Game& game)
{
    game.menu["mc_equipskilltext"].gotoAndPlay(noticeAlarmFrame);
    // Slots are numbered from 1, and each empty one pulses to show where a skill is wanted.
    for (int slot = 1; const DeckEntry& entry : game.state.deck) {
        if (!entry.skill) game.menu.panel().child("mc_equipskill", slot).animate(times(3, pulse(1.3F, 8)));
        ++slot;
    }
}

void btnGamestart(Game& game)
{
    game.screen.focus0();
    Clip& button = game.menu["btn_start"];
    // A page that is closing has given up its battle already.
    if (!game.menu.isOpen() || button.frame() != startRestFrame) return;
    if (!isComplete(game.state.deck)) return askForFullDeck(game);
    if (reportShortage(game, Currency::Life, unitsPerLife)) return;

    actionPointMonsterInfoSet(game);
    // Locked before the button starts to play, so the menu stays as it is until the call frame is
    // reached.
    game.menu.lock();
    button.gotoAndPlay(startPressedFrame);
}

/// The tutorial's battle is free, so there is no reply to wait for.
void gameTutoStart(Game& game)
{
    game.menu.dismiss();
    game.screen.go(RootFrame::Battle);
}

void myLifeNumSet(Game& game)
{
    // The wallet counts in units, and the division drops a life that is not yet whole.
    game.menu["btn_start.txt_num"].setText(std::to_string(game.state.wallet.tqMyLifeNum / unitsPerLife));
}

} // namespace

void setUpStartButton(Game& game)
{
    Clip& button = game.menu["btn_start"];
    button.onPress([&game] { btnGamestart(game); });
    button.onFrame(startCallFrame, [&game] {
        // The flag is true once the tutorial is over; false leads to the free battle.
        if (game.state.progress.istqGameTutorial)
            gameLifeUse(game);
        else
            gameTutoStart(game);
    });
    myLifeNumSet(game);
}

void putPositionBack(Game& game)
{
    const BattleChoice& choice = game.state.battleChoice;
    // Without a game type or an old area there is no earlier position, and the progress is left
    // alone.
    if (choice.isGameTypNum != GameType::None && choice.oldAreaNum != 0)
        game.state.progress.setPosition(choice.isGameTypNum, choice.oldPosition());
}

} // namespace tessaloom::game
