#include "game/battle/rules/action_points.h"

#include "game/data/tables/monsters.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

constexpr int fewestActionPoints = 32;

/// The moves allowed for each deck's worth of damage that the monsters can take.
constexpr Numbered<double, areaMap.areas> areaFactors{5.7, 5.4, 5.2, 4.7, 4.7, 4.4, 4.4, 3.9,
                                                      3.9, 3.7, 3.7, 3.4, 3.4, 3.4, 3.4};
constexpr Numbered<double, dungeonMap.areas> floorFactors{3.8, 3.8, 3.2, 3.2, 3.2};

/// The average damage of all entries together, rounded up.
int deckDamage(const BattleDeck& deck)
{
    int bounds = 0;
    for (const DeckEntry& entry : deck) bounds += entry.damage.min + entry.damage.max;
    return std::max((bounds + 1) / 2, 1);
}

/// Extra points for a player who is still in the first areas, wherever the battle is fought.
int beginnersBonus(MapPosition reached)
{
    constexpr Numbered<int, 5> bonuses{5, 4, 3, 2, 1};
    constexpr int lastGentleArea = 2;
    const bool isLateStage = reached.stage > areaMap.stages / 2 && reached.stage < areaMap.stages;
    if (!bonuses.has(reached.area) || (reached.area > lastGentleArea && isLateStage)) return 0;
    return bonuses[reached.area];
}

} // namespace

Lineup lineupOf(GameType map, MapPosition position)
{
    Lineup lineup;
    for (const int monster : stageLineup(map, position)) {
        const MonsterRecord& record = monsterRecord(monster);
        lineup.slots[++lineup.tqVexmireMonsterNum] = {monster, record.exp, record.vital, record.element, record.damage};
    }
    return lineup;
}

int actionPointProc(int totalVital, const BattleDeck& deck, GameType map, const Progress& progress)
{
    const int area = progress.position(map).area;
    const double factor = map == GameType::Dungeon ? floorFactors[area] : areaFactors[area];
    // Dividing first is part of the balance: multiplying first rounds some stages up by a point.
    const double decks = static_cast<double>(totalVital) / deckDamage(deck);
    const int budget = static_cast<int>(decks * factor) + beginnersBonus(progress.position(GameType::Area));
    return std::max(budget, fewestActionPoints);
}

} // namespace tessaloom::game
