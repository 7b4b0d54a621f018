/*
 * Losses of action points and vital meet here, along with what follows when either runs out. An
 * unspent revival is tried first, and without one isGame is cleared and an animation starts, whose
 * frame handlers in the combat code bring up the result. The complete defence is asked before the
 * monsters' blow alone, so a miss cannot trigger it.
 */
#include "game/battle/hero.h"

#include "game/battle/items.h"
#include "game/battle/look/effects.h"
#include "game/battle/look/frames.h"
#include "game/battle/readouts.h"

namespace tessaloom::game {
namespace {

constexpr int defenceOdds = 10;

void characterDie(Battle& battle)
{
    battle.state.isGame = false;
    battle.game.gameEffectSound(Sound::HeroDies);
    battle["mc_character"].gotoAndPlay(heroClip::die);
    battle["txt_charvitalnum"].setText("");
}

} // namespace

void actionPointMinus(Battle& battle)
{
    --battle.hero().tqActionPoint;
    showActionPoints(battle);
    if (battle.hero().tqActionPoint > 0) return;
    // The vital is above 0 here, so revive adds points: 0 becomes 5 and play goes on. Being spent,
    // it cannot save the vital later.
    if (isAvailable(battle, Item::Revival)) return itemUse(battle, Item::Revival);

    // The battle is lost from here on: a further move would start the gauge anew.
    battle.state.isGame = false;
    battle["mc_actionpointbg"].gotoAndPlay(playFrame);
}

void hurtHero(Battle& battle, int damage, std::string_view caption)
{
    battle.game.gameEffectSound(Sound::HeroHit);
    battle["mc_character"].gotoAndPlay(heroClip::hit);
    battle["mc_areaload"].animate(jolt());
    battle.hero().tqMyVitalNum -= damage;
    battle["mc_charvitalminus.mc_vital.txt_num"].setText(caption);
    battle["mc_charvitalminus"].gotoAndPlay(playFrame);
    showVital(battle);

    if (battle.hero().tqMyVitalNum > 0) return;
    if (isAvailable(battle, Item::Revival))
        itemUse(battle, Item::Revival);
    else
        characterDie(battle);
}

void characterVitalMinus(Battle& battle, int damage)
{
    // The roll is made only while the item is available, and turns the blow away one time in ten.
    if (!isAvailable(battle, Item::CompleteDefence) || battle.game.random.below(defenceOdds) != 0)
        return hurtHero(battle, damage, "- " + std::to_string(damage));
    itemUse(battle, Item::CompleteDefence);
    battle["mc_charvitalminus.mc_vital.mc_fulldefense"].setVisible(true);
    battle["mc_charvitalminus"].gotoAndPlay(playFrame);
}

} // namespace tessaloom::game
