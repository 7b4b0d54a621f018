/*
 * Builds the state of an imagined player who has just reached a given stage. The stage is first
 * turned into a position on both maps; the experience of everything before those positions gives
 * the level. Level, training and the stage's monsters then decide the deck.
 */
#include "campaign/veteran.h"

#include "game/battle/rules/action_points.h"
#include "game/battle/rules/line_damage.h"
#include "game/battle/rules/rewards.h"
#include "game/data/tables/levels.h"
#include "game/skills/skill_rules.h"

#include <algorithm>
#include <functional>

namespace tessaloom::campaign {
namespace {

using namespace game;

constexpr int areasPerFloor = areaMap.areas / dungeonMap.areas;

/// What winning and replaying each stage before this one pays.
int experienceUpTo(GameType map, MapPosition end, int replays)
{
    // The end itself pays nothing. The loop stops only on an exact match, so the end must be a
    // position that next() arrives at.
    int experience = 0;
    for (MapPosition stage; stage != end; stage = stage.next(map)) {
        int monsterExp = 0;
        for (const MonsterSlot& monster : lineupOf(map, stage).slots) monsterExp += monster.tqVexmireMonsterExp;
        const auto pay = [&](GameMode mode) { return rewardsOf({true, monsterExp, false}, {map, mode}, stage).exp; };
        // With replays at 2, a stage pays its first win once and its replay reward twice.
        experience += pay(GameMode::Progress) + replays * pay(GameMode::Replay);
    }
    return experience;
}

/// The six unlocked normal skills that do most against these monsters, all trained alike.
BattleDeck deckAgainst(const Lineup& lineup, int playerLevel, int training)
{
    BattleDeck deck;
    for (const Skill skill : allSkills())
        if (isUnlocked(skill, playerLevel)) deck.push_back(DeckEntry::of(skill, training));
    // Damage is weighted by each monster's vital, so an element that hurts the toughest ones
    // counts most. The stable sort keeps the order of allSkills() among equals.
    std::ranges::stable_sort(deck, std::greater{}, [&lineup](const DeckEntry& entry) {
        int worth = 0;
        for (const MonsterSlot& monster : lineup.slots)
            worth += monster.tqVexmireMonsterVital *
                     cellDamage(entry.skill->element, monster.tqVexmireMonsterType, entry.damage.max);
        return worth;
    });
    // Cuts off the weakest, which is why the sort has to come first.
    deck.resize(deckSlotCount);
    return deck;
}

} // namespace

GameState veteranBefore(GameType map, MapPosition stage, int replays)
{
    const bool isDungeon = map == GameType::Dungeon;
    // With three areas to a floor, floor 1 comes with area 4, and in the line below areas 4 to 6
    // come with floor 2. The last floor can thus lead to one area past the end.
    const MapPosition area = isDungeon ? MapPosition{stage.area * areasPerFloor + 1, 1} : stage;
    const MapPosition floor = isDungeon ? stage : MapPosition{(stage.area - 1) / areasPerFloor + 1, 1};

    GameState state;
    Progress& progress = state.progress;
    progress.istqGameTutorial = true;
    progress.setPosition(GameType::Area, area);
    progress.setPosition(GameType::Dungeon, floor);
    progress.tqMyExpNum =
        experienceUpTo(GameType::Area, area, replays) + experienceUpTo(GameType::Dungeon, floor, replays);
    progress.oldTqMyLevelNum = levelOf(progress.tqMyExpNum);

    // The minimum holds that area past the end at the top level. Multiplying before dividing
    // matters, as the integer division would otherwise give 0 for all but the last area.
    const int training = 1 + (std::min(area.area, areaMap.areas) - 1) * (maxSkillLevel - 1) / (areaMap.areas - 1);
    state.deck = deckAgainst(lineupOf(map, stage), progress.oldTqMyLevelNum, training);
    for (const DeckEntry& entry : state.deck) state.skills.skillHaveArray[*entry.skill] = training;
    return state;
}

} // namespace tessaloom::campaign
