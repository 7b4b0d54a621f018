/*
 * Copies numbers from the battle state to their text fields and gauges without changing that
 * state, so callers update the state first and then call these. Numbers pass through showNumber
 * and gauges through shareOf, which turns an amount into a fraction of its full value.
 */
#include "game/battle/readouts.h"

#include "game/battle/battle_layout.h"
#include "game/battle/look/frames.h"
#include "game/battle/look/gauges.h"
#include "game/data/tables/monsters.h"
#include "game/ui/motions.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

constexpr int fewActionPoints = 5;

void showNumber(Clip& field, int number)
{
    const std::string shown = std::to_string(number);
    // The field bumps only on a real change: neither when the same number is written again nor
    // when an empty field is filled for the first time.
    if (field.text() != shown && field.text() != "") field.animate(bump());
    field.setText(shown);
}

float shareOf(int amount, int full)
{
    // The casts keep the fraction, so 30 of 120 gives 0.25 and not 0. A full value of 0 counts as
    // 1, which avoids a division by zero.
    return static_cast<float>(amount) / static_cast<float>(std::max(full, 1));
}

} // namespace

void showVital(Battle& battle)
{
    const int vital = battle.hero().tqMyVitalNum;
    showNumber(battle["txt_charvitalnum"], vital);
    fillGauge(battle["mc_charvitalbg"], battleLayout::vitalGauge.width, shareOf(vital, battle.state.fullVital));
}

void showActionPoints(Battle& battle)
{
    const int points = battle.hero().tqActionPoint;
    Clip& field = battle["txt_charactionpoint"];
    showNumber(field, points);
    // The plain pose has to be set too, or the field would stay large and red after a gain. 5
    // points are still red, 6 are not.
    field.setPose(points <= fewActionPoints ? clip::Pose{.scale = 1.15F, .tint = palette::red} : clip::Pose{});
    fillGauge(battle["mc_actionpointbg"], battleLayout::actionPointGauge.width,
              shareOf(points, battle.state.fullActionPoints));
}

void showResets(Battle& battle)
{
    showNumber(battle["txt_resetcount"], battle.hero().skillResetCountNum);
}

void showMonsterVital(Battle& battle, int slot)
{
    const MonsterSlot& monster = battle.monster(slot);
    showNumber(battle.child("txt_monstervital", slot), monster.tqVexmireMonsterVital);
    // The slot's number is what the monster has left, so the full value comes from its record.
    fillGauge(battle.child("mc_monstervital", slot), battleLayout::monsterGaugeSize.width,
              shareOf(monster.tqVexmireMonsterVital, monsterRecord(monster.tqVexmireMonster).vital));
}

void hideMonsterVital(Battle& battle, int slot)
{
    battle.child("mc_monstervital", slot).setVisible(false);
    battle.child("mc_property", slot).setVisible(false);
    battle.child("txt_monstervital", slot).setText("");
}

void showGain(Clip& clip, int amount)
{
    clip.gotoAndPlay(gainLabel);
    clip["txt_gain"].setText('+' + std::to_string(amount));
}

} // namespace tessaloom::game
