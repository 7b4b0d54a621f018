/*
 * Builds the running game that a random-input trial plays on, for one of four starts. A fresh
 * install takes only the device options; the other starts draw wallet and progress from the random
 * generator, and the two richer ones also attach a callback that fills the store. All chance comes
 * from the generator handed in, so adding or reordering a draw changes the account that a given
 * seed yields.
 */
#include "trials/random_input/accounts.h"

#include "game/data/state.h"
#include "game/data/store/list_keys.h"
#include "game/data/tables/levels.h"
#include "support/prepared_player.h"

namespace tessaloom::test {
namespace {

using namespace game;

/// Gives the player some of everything: skills in every state, uses that are due for a reward, missions and items.
void stock(platform::KeyValueStore& store, Random& random)
{
    GameState state;
    for (const Skill skill : allSkills()) {
        // About one skill in three keeps what a new GameState holds for it.
        if (random.below(3) == 0) continue;
        state.skills.skillHaveArray[skill] = random.between(1, maxSkillLevel);
        state.skills.skillUsedArray[skill] = random.pick(std::array{0, 99, 100, 1000});
    }
    // Each entry copies its skill's level, so the deck is rebuilt only after the levels are drawn.
    // The dereference needs a skill in every slot of the default deck.
    for (DeckEntry& entry : state.deck) entry = DeckEntry::of(*entry.skill, state.skills.level(*entry.skill));
    putLists(state, store);
    for (const std::string slot : {"1", "2", "3"}) {
        for (const char* key : {"isMissionNum", "missionTypeNum", "missionEndNum", "missionRewardNum"})
            store.put(key + slot, 1.0);
        // Against an end of 1, progress of 0 or 1 leaves the mission either open or complete.
        store.put("missionProgressNum" + slot, static_cast<double>(random.below(2)));
        store.put("missionRewardTyp" + slot,
                  std::string(wordOf(random.pick(std::array{Currency::Zizod, Currency::Gold, Currency::Gem}))));
    }
    for (const Item item : allItems)
        store.put("tqGameItemNum" + std::to_string(numberOf(item)), static_cast<double>(random.below(4)));
}

Preparation preparationOf(Start start, Random& random)
{
    if (start == Start::Poor)
        return {.gold = random.below(700),
                .gems = random.below(60),
                .zizod = random.below(12),
                .life = random.below(2 * unitsPerLife),
                .progress = {.stage = random.between(1, 3)}};

    // The callback keeps a reference to the generator, which must therefore live until the store
    // has been filled.
    Preparation rich{
        .gold = 100'000, .gems = 5000, .zizod = 2000, .store = [&random](auto& store) { stock(store, random); }};
    // One win short of a new level, and often of a new area.
    rich.progress = {*levelMaxExp(random.between(dungeonUnlockLevel, maxPlayerLevel - 1)) - 1, random.between(1, 3),
                     random.between(areaMap.stages - 1, areaMap.stages), 1, random.between(1, dungeonMap.stages)};
    if (start == Start::Rich) return rich;

    // A coin toss between the last stage and the position after it, tried separately for areas and
    // dungeon.
    const auto atTheEnd = [&random](GameType map) {
        return random.below(2) ? lastStageOf(map) : lastStageOf(map).next(map);
    };
    const MapPosition area = atTheEnd(GameType::Area), floor = atTheEnd(GameType::Dungeon);
    // Subtracting 0 or 1 puts the player either just at the top level or one point short of it.
    rich.progress = {*levelMaxExp(maxPlayerLevel - 1) - random.below(2), area.area, area.stage, floor.area,
                     floor.stage};
    return rich;
}

} // namespace

std::shared_ptr<Player> makePlayer(Start start, const PlayerOptions& device, Random& random)
{
    if (start == Start::FreshInstall) return std::make_shared<Player>(device);
    Preparation preparation = preparationOf(start, random);
    preparation.device = device;
    return std::make_shared<PreparedPlayer>(preparation);
}

} // namespace tessaloom::test
