/*
 * Sets a prepared battle going and answers the back key and the return to the foreground while it
 * lasts. `battleStep` resets the state, dresses the stage from the lineup, the hero and the map,
 * and wires the handlers last, when all they act on is in place. Leaving goes through the dialog's
 * handler to `exitGame`, while a battle that has ended is left from its result page.
 */
#include "game/battle/battle.h"

#include "game/battle/battle_end.h"
#include "game/battle/cells.h"
#include "game/battle/combat.h"
#include "game/battle/drag.h"
#include "game/battle/items.h"
#include "game/battle/line_clear.h"
#include "game/battle/look/battle_look.h"
#include "game/battle/look/frames.h"
#include "game/battle/overlay/stage_overlay.h"
#include "game/battle/queue.h"
#include "game/battle/readouts.h"

namespace tessaloom::game {
namespace {

void areaBgSet(Battle& battle)
{
    if (battle.map() == GameType::None) return;
    battle["mc_areaload"].gotoAndStop(backdropFrame(battle.map(), battle.position().area));
    startOverlay(battle.game);
}

void characterSet(Battle& battle)
{
    // The hero's figures on entry become the battle's full ones, so `actionPointMonsterInfoSet`
    // must have set the action points by now.
    battle.state.fullVital = battle.hero().tqMyVitalNum;
    battle.state.fullActionPoints = battle.hero().tqActionPoint;
    showVital(battle);
    showActionPoints(battle);
    battle["mc_character"].gotoAndPlay(heroClip::idle);
}

void monsterSet(Battle& battle)
{
    // With two monsters in the lineup, slots 1 and 2 get a figure, a type and a readout, and the
    // slots after them only have their readout hidden.
    const int monsters = battle.game.state.lineup.tqVexmireMonsterNum;
    for (int slot = 1; slot <= lineupSlotCount; ++slot) {
        if (slot > monsters) {
            hideMonsterVital(battle, slot);
            continue;
        }
        const MonsterSlot& monster = battle.monster(slot);
        Clip& figure = battle.child("mc_monsterlload", slot);
        // Monsters and types are numbered from 0 but frames from 1, so monster 3 stands on frame
        // 4.
        figure["mc_load"].gotoAndStop(monster.tqVexmireMonster + 1);
        figure.gotoAndPlay(playFrame);
        battle.child("mc_property", slot).gotoAndStop(numberOf(monster.tqVexmireMonsterType) + 1);
        showMonsterVital(battle, slot);
    }
    arrangeMonsters(battle.game.root(), monsters);
}

void floorBlockSet(Battle& battle)
{
    for (int cell = 1; cell <= cellCount; ++cell) {
        rerollCell(battle, cell);
        showCell(battle, cell);
    }
    puzzlePieceInit(battle);
}

} // namespace

void installBattle(Battle& battle)
{
    // The handler keeps a reference, so the battle must outlive the dialog's use of it. If the
    // battle ends while the question is open, `exitGame` finds it no longer running, and a yes
    // merely closes the dialog.
    battle.game.dialog.setHandlers(DialogPage::LeaveBattle, {.onYes = [&battle] {
                                       battle.game.dialog.close();
                                       exitGame(battle);
                                   }});
}

void battleStep(Battle& battle)
{
    Game& game = battle.game;
    game.screen.focus0();
    game.state.app.isCurrentFrameNum = ScreenStep::Battle;
    game.gameEffectSound(Sound::BattleScreen);
    game.gameEffectSound(Sound::BattleMusic);
    // Replaces the whole state, so nothing of the last battle is carried over. It has to come
    // before `characterSet`, which writes the full figures into it.
    battle.state = {.isRunning = true, .isGame = true, .tempVitalNum = tenthOf(battle.hero().tqMyVitalNum)};

    areaBgSet(battle);
    itemSet(battle);
    characterSet(battle);
    monsterSet(battle);
    floorBlockSet(battle);

    wireQueue(battle);
    wireDragging(battle);
    wireLineClears(battle);
    wireCombat(battle);
}

bool backInBattle(Game& game)
{
    const OverlayPage page = overlayPage(game);
    // While the result is being saved there is no battle left to leave and no result yet to close.
    if (page == OverlayPage::DataSave) return false;
    if (page == OverlayPage::Result) {
        // The question whether to leave may still be open from before the battle ended.
        game.dialog.close();
        game.screen.go(RootFrame::Lobby);
    } else {
        game.dialog.open(DialogPage::LeaveBattle);
    }
    return true;
}

void resumeBattleMusic(Battle& battle)
{
    // `listnerRemove` clears this flag as it stops the music, so coming back to a result page does
    // not start it again.
    if (battle.state.isRunning) battle.game.gameEffectSound(Sound::BattleMusic);
}

} // namespace tessaloom::game
