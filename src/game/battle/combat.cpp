/*
 * Once a cleared line has started the turn timer, three ticks settle the blows: the stored skill
 * damage hits the targeted monster, the remaining monsters attack and their damage is summed, and
 * then the hero takes that sum and pays an action point. Deaths and the empty gauge only start
 * animations. The handlers on those animations' frames bring up the result, so the last figure
 * finishes falling first.
 */
#include "game/battle/combat.h"

#include "game/battle/battle_end.h"
#include "game/battle/board_attacks.h"
#include "game/battle/hero.h"
#include "game/battle/items.h"
#include "game/battle/look/battle_look.h"
#include "game/battle/look/effects.h"
#include "game/battle/look/frames.h"
#include "game/battle/queue.h"
#include "game/battle/readouts.h"
#include "game/battle/rules/monster_turn.h"
#include "game/data/tables/monsters.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

constexpr int mostTurnTicks = 900000;
constexpr int gemOdds = 10, gemsInAreas = 4, gemsInDungeon = 6;

// Rolls run from 0 to 9, so a gem drops 6 times in 10 in the dungeon and 4 in 10 elsewhere. A roll
// of 5 pays in the dungeon alone.
void rollGemDrop(Battle& battle, Clip& figure)
{
    if (battle.game.random.below(gemOdds) >= (battle.map() == GameType::Dungeon ? gemsInDungeon : gemsInAreas)) return;
    ++battle.state.resultGem;
    figure["mc_gemclip"].gotoAndPlay(playFrame);
    battle.game.gameEffectSound(Sound::GemDrop);
}

void monsterDie(Battle& battle)
{
    BattleState& state = battle.state;
    MonsterSlot& monster = battle.monster(state.currentSelectMonster);
    Clip& figure = battle.child("mc_monsterlload", state.currentSelectMonster);
    if (monster.tqVexmireMonster == skeletonSoldier) ++state.skeletonSoldierNum;
    if (monster.tqVexmireMonster == skeletonWarrior) ++state.skeletonWarriorNum;
    state.resultExp += monster.tqVexmireMonsterExp;
    // Zero marks the slot as empty, and monSterAttackProc skips it on the next tick. The soldier
    // and warrior counts above need the old value.
    monster.tqVexmireMonster = 0;

    battle.game.gameEffectSound(Sound::MonsterDies);
    figure.gotoAndPlay(monsterClip::die);
    hideMonsterVital(battle, state.currentSelectMonster);
    rollGemDrop(battle, figure);

    if (--battle.game.state.lineup.tqVexmireMonsterNum > 0) {
        // The next target is simply the next slot number, which relies on the monsters standing in
        // consecutive slots and falling in that order.
        moveTarget(battle.game.root(), ++state.currentSelectMonster);
        return;
    }
    state.isGame = false;
    state.isVictory = true;
    // The last monster dies on the first tick, so stopping the timer here spares the hero the
    // attack and the action point that endTurn would take.
    battle.puzzleIntervalTimer.reset();
    hideTarget(battle.game.root());
    battle["mc_character.mc_pose"].gotoAndPlay(heroClip::cheer);
}

/// Damage beyond the monster's vital is lost: it never passes on to the next.
void monsterVitalMinus(Battle& battle, int slot, int damage)
{
    const bool isIncreased = battle.state.isItemSpent[Item::Attack];
    // The tenth is rounded up: 25 becomes 28. The popup shows the raised number, even where it
    // exceeds the vital that was left.
    if (isIncreased) damage += tenthOf(damage);
    battle.game.gameEffectSound(Sound::MonsterHit);
    battle.monster(slot).tqVexmireMonsterVital -= damage;

    Clip& popup = battle.child("mc_vitalminus", slot);
    popup["mc_vital.txt_num"].setText("- " + std::to_string(damage));
    popup["mc_vital.mc_attackincrease"].setVisible(isIncreased);
    popup.gotoAndPlay(playFrame);
    battle["mc_areaload"].animate(jolt());

    // Leaving here keeps the hit animation below from replacing the death that monsterDie has just
    // started.
    if (battle.monster(slot).tqVexmireMonsterVital <= 0) return monsterDie(battle);
    showMonsterVital(battle, slot);
    battle["mc_targetarrow"].animate(fadeIn(6, damageNumberLength));
    battle.child("mc_monsterlload", slot).gotoAndPlay(monsterClip::hit);
}

// The blow is only rolled and stored here, and endTurn lands it one tick later. Bones and dark
// magic come on top and add nothing to the sum.
void monSterAttackProc(Battle& battle)
{
    const Lineup& lineup = battle.game.state.lineup;
    int total = 0;
    for (int slot = 1; slot <= lineupSlotCount; ++slot) {
        const MonsterSlot& monster = lineup.slots[slot];
        if (monster.tqVexmireMonster == 0) continue;
        total += battle.game.random.between(monster.tqVexmireMonsterDamage.min, monster.tqVexmireMonsterDamage.max);
        battle.child("mc_monsterlload", slot).gotoAndPlay(monsterClip::attack);
    }
    battle.state.monsterDamageTotalNum = total;
    if (total > 0) battle.game.gameEffectSound(Sound::MonstersAttack);

    if (const auto slot = flippingSlot(lineup)) skeletonRandomAttack(battle, *slot);
    if (const auto slot = castingSlot(lineup, battle.map(), battle.position().stage))
        darknessRandomAttack(battle, *slot);
}

// The blow may kill the hero and the action point may still run out in the same call. The queue is
// reopened either way, but canPickUp refuses pieces while isGame is false.
void endTurn(Battle& battle)
{
    characterVitalMinus(battle, battle.state.monsterDamageTotalNum);
    actionPointMinus(battle);
    // Without this the next turn would start at tick 4 and go straight to endTurn, with no blow
    // struck at a monster.
    battle.state.currentTimeNum = 0;
    openQueue(battle);
    battle.puzzleIntervalTimer.reset();
}

void puzzleIntervalTimerHandler(Battle& battle)
{
    BattleState& state = battle.state;
    switch (++state.currentTimeNum) {
    case 1: monsterVitalMinus(battle, state.currentSelectMonster, state.skillDamageTotalNum); break;
    case 2: monSterAttackProc(battle); break;
    default: endTurn(battle);
    }
}

// Runs at the end of each monster's death, but isVictory is set only when the last one falls, so
// earlier deaths pass without effect.
void monsterDieVictoryCheck(Battle& battle)
{
    if (battle.state.isVictory) vexmireReselt(battle);
}

} // namespace

void wireCombat(Battle& battle)
{
    battle.puzzleIntervalTimer = {battle.game.screen.stage, turnTickMs, mostTurnTicks,
                                  [&battle] { puzzleIntervalTimerHandler(battle); }};
    for (int slot = 1; slot <= lineupSlotCount; ++slot)
        battle.child("mc_monsterlload", slot).onFrame(monsterClip::dieEnd, [&battle] {
            monsterDieVictoryCheck(battle);
        });
    battle["mc_character"].onFrame(heroClip::dieEnd, [&battle] { vexmireReselt(battle); });
    battle["mc_actionpointbg"].onFrame(gaugeDefeatFrame, [&battle] {
        // A hero whose vital ran out in the same turn is already dying and must not change to the
        // pose of giving up.
        if (battle.hero().tqMyVitalNum > 0) battle["mc_character.mc_pose"].gotoAndPlay(heroClip::giveUp);
        vexmireReselt(battle);
    });
}

} // namespace tessaloom::game
