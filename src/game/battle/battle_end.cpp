/*
 * Ends a battle in one of two ways. `vexmireReselt` works out the rewards, books them locally and
 * reports them, and the server's reply brings up the result; `exitGame` drops the battle and goes
 * to the lobby. Both return at once unless the battle is running, and both clear that flag through
 * `listnerRemove`, so whichever comes first is the one that counts.
 */
#include "game/battle/battle_end.h"

#include "game/battle/items.h"
#include "game/battle/look/battle_look.h"
#include "game/battle/overlay/stage_overlay.h"
#include "game/battle/rules/rewards.h"
#include "game/progression/missions.h"

namespace tessaloom::game {
namespace {

/// Stops all that a battle set going.
void listnerRemove(Battle& battle)
{
    // From here on a second call of either ending does nothing, which keeps rewards from being
    // booked twice.
    battle.state.isRunning = false;
    battle.state.isGame = false;
    battle.puzzleIntervalTimer = {};
    battle.game.screen.sounds.stopMusic();
    returnLentSkill(battle);
}

/// The totals are raised at once, to be replaced by the server's. Only a defeat's gold waits for the server.
void book(Game& game, const BattleResult& result)
{
    // A victory with 2 gems that also clears an area adds 2 and `areaClearGems` to the jewels. A
    // defeat's gold is left out here, though `sendRewards` still asks for it.
    GameState& state = game.state;
    state.progress.tqMyExpNum += result.resultExp;
    state.wallet.tqJewelNum += result.resultGem;
    if (result.isVictory) state.wallet.tqGoldNum += result.resultGold;
    if (result.isAreaClearNum != 0) state.wallet.tqJewelNum += areaClearGems;
    ++state.record.tqGameAroundNum;
    ++(result.isVictory ? state.record.tqGameWinNum : state.record.tqGameLoseNum);
}

/// Asks for the battle's gold and gems. They leave together with its result, which goes before them.
void sendRewards(Game& game, const BattleResult& result)
{
    // A victory asks even for 0 gold or gems, a defeat only for an amount above 0.
    if (result.isVictory || result.resultGold > 0)
        game.server.tessaloomAdd(Currency::Gold, result.resultGold, "resultgoldadd");
    if (result.isVictory || result.resultGem > 0)
        game.server.tessaloomAdd(Currency::Gem, result.resultGem, "resultgemadd");
    // The bonus is a request of its own, under its own reason, so it is not part of `resultGem`.
    if (result.isAreaClearNum != 0) game.server.tessaloomAdd(Currency::Gem, areaClearGems, "areacleargemadd");
}

void tessaloomResultSave(Battle& battle, const BattleResult& result)
{
    Game& game = battle.game;
    const Progress& progress = game.state.progress;
    // The area and stage numbers are absolute and already name the new position. Experience and
    // the three counts are this battle's share alone, although `book` has raised the local totals
    // by now: a defeat sends 1 played, 0 won and 1 lost.
    const std::pair<const char*, int> fields[] = {{"uid", game.state.account.tqMyGameNum},
                                                  {"tqGameAreaNum", progress.tqGameAreaNum},
                                                  {"tqGameStageNum", progress.tqGameStageNum},
                                                  {"tqGameDragonAreaNum", progress.tqGameDragonAreaNum},
                                                  {"tqGameDragonStageNum", progress.tqGameDragonStageNum},
                                                  {"tqMyExpNum", result.resultExp},
                                                  {"tqGameAroundNum", 1},
                                                  {"tqGameWinNum", result.isVictory ? 1 : 0},
                                                  {"tqGameLoseNum", result.isVictory ? 0 : 1}};
    platform::Form form;
    for (const auto& [name, value] : fields) form.emplace_back(name, std::to_string(value));
    // The reply comes after this call has returned, so the result is captured by value. Tying the
    // handler to a clip of the battle's screen keeps a late reply from showing a result once that
    // clip is gone.
    game.server.post("/Tessaloom/Result_Save", form, battle["mc_start"].whileAlive([&game, result](const Json& reply) {
        if (isOk(reply)) showResult(game, result);
    }));
}

} // namespace

void vexmireReselt(Battle& battle)
{
    Game& game = battle.game;
    const BattleState& state = battle.state;
    if (!state.isRunning) return;
    showDataSave(game);
    listnerRemove(battle);
    settleScene(game.root());
    // Played after `listnerRemove`, which stops the music.
    game.gameEffectSound(state.isVictory ? Sound::Victory : Sound::Defeat);

    // Must be worked out before `setPosition` below, while `battle.position()` is still the stage
    // just fought.
    const Rewards rewards = rewardsOf({state.isVictory, state.resultExp, state.isItemSpent[Item::DoubleExp]},
                                      game.state.battleChoice, battle.position());
    // The gems are those gathered during the battle; experience, gold and the cleared area come
    // from `rewardsOf`.
    const BattleResult result{state.isVictory, rewards.exp, rewards.gold, state.resultGem, rewards.nextArea};
    game.state.progress.setPosition(battle.map(), rewards.position);
    book(game, result);
    game.save.saveSkillUsedArray();
    missionProgressProc(game, {state.isVictory, result.resultGem, result.resultGold, state.crossAttackNum,
                               state.skeletonSoldierNum, state.skeletonWarriorNum});
    // A server that hears only the start of the report had better have the battle than its gold.
    tessaloomResultSave(battle, result);
    sendRewards(game, result);
}

void exitGame(Battle& battle)
{
    if (!battle.state.isRunning) return;
    GameState& state = battle.game.state;
    listnerRemove(battle);
    // A replay moved the player's position to an earlier choice, so the one from before is put
    // back. Otherwise the position stays, and the same stage is next again.
    if (state.battleChoice.isGameMode == GameMode::Replay)
        state.progress.setPosition(battle.map(), state.battleChoice.oldPosition());
    battle.game.screen.go(RootFrame::Lobby);
}

} // namespace tessaloom::game
