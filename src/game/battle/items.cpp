/*
 * Items are either used as the battle is set up or, for the revival and the complete defence, held
 * until the hero's losses call for them. isItemSpent ties this together: it stops a waiting item
 * from firing twice, lets combat see the raised attack, and tells whether a lent skill has to be
 * taken back.
 */
#include "game/battle/items.h"

#include "game/battle/look/frames.h"
#include "game/battle/readouts.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

constexpr int extraActionPoints = 5, extraResets = 3;

void itemSpecialSkillAdd(Game& game)
{
    const Skill skill{game.random.pick(allElements), SkillKind::Special, game.random.between(1, specialSkillCount)};
    // The stored deck counts this entry's level from 0.
    const int levelIndex = game.random.below(maxSkillLevel);
    // Index 0 is level 1, hence the added 1 for the damage. The entry goes to the end of the deck,
    // where returnLentSkill expects it.
    game.state.deck.push_back({skill, levelIndex, skill.damage(levelIndex + 1)});
}

/// Gives back whichever ran out, the vital first.
void revive(Battle& battle)
{
    Hero& hero = battle.hero();
    if (hero.tqMyVitalNum <= 0) {
        // The vital is set, not added to, so a blow far below 0 does not eat into the revival. At
        // least 1 is given, or the hero would still count as dead.
        hero.tqMyVitalNum = std::max(battle.state.tempVitalNum, 1);
        showVital(battle);
        showGain(battle["mc_charvitalbg"], hero.tqMyVitalNum);
    } else {
        hero.tqActionPoint += extraActionPoints;
        showActionPoints(battle);
        showGain(battle["mc_actionpointbg"], extraActionPoints);
    }
}

void applyItem(Battle& battle, Item item)
{
    Hero& hero = battle.hero();
    switch (item) {
    // Rounded up: a vital of 95 gains 10.
    case Item::Vital: hero.tqMyVitalNum += tenthOf(hero.tqMyVitalNum); break;
    case Item::ActionPoints: hero.tqActionPoint += extraActionPoints; break;
    case Item::Revival: revive(battle); break;
    case Item::RandomSpecialSkill: itemSpecialSkillAdd(battle.game); break;
    case Item::ExtraResets: hero.skillResetCountNum += extraResets; break;
    case Item::DoubleExp:
    case Item::Attack:
    case Item::CompleteDefence: break; // being spent is all that these do here
    }
}

Clip& slotOf(Battle& battle, Item item)
{
    return battle.child("mc_item", numberOf(item));
}

} // namespace

void itemSet(Battle& battle)
{
    for (const Item item : allItems) {
        const int count = battle.game.state.items[item];
        if (count <= 0) continue;
        slotOf(battle, item).gotoAndStop(numberOf(item) + 1);
        slotOf(battle, item)["txt_num"].setText(std::to_string(count));
        if (item != Item::Revival && item != Item::CompleteDefence) itemUse(battle, item);
    }
}

bool isAvailable(const Battle& battle, Item item)
{
    return battle.game.state.items[item] > 0 && !battle.state.isItemSpent[item];
}

// The count is not checked here. Callers must make sure that one is left, as itemSet and
// isAvailable do.
void itemUse(Battle& battle, Item item)
{
    const int left = battle.game.state.items[item] - 1;
    battle.state.isItemSpent[item] = true;
    slotOf(battle, item)["mc_line"].gotoAndPlay(playFrame);
    slotOf(battle, item)["txt_num"].setText(std::to_string(left));
    applyItem(battle, item);
    battle.game.save.saveGameItemNum(item, left);
}

void returnLentSkill(Battle& battle)
{
    // Removes the last entry, so nothing may be added behind the lent skill during the battle. The
    // spent flag stays set, so a second call would take another skill.
    if (battle.state.isItemSpent[Item::RandomSpecialSkill]) battle.game.state.deck.pop_back();
}

} // namespace tessaloom::game
