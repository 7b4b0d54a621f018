/*
 * Works out which monsters stand in a stage. The tables describe line-ups relative to a lead
 * monster, so areas can share them; stageLineup checks the position, finds the lead from the area
 * or floor, picks the formation, and has around turn it into real monster numbers. The results are
 * row numbers of the monster table, whose order the lead formulas depend on.
 */
#include "game/data/tables/lineups.h"

#include "game/data/numbered.h"

#include <stdexcept>

namespace tessaloom::game {

namespace {

/// A line-up around a lead monster: 1 and 2 are the skeletons, L is the lead, L - n the monster n numbers before it,
/// and 0 an empty slot.
using Formation = std::array<int, lineupSlotCount>;
// A marker far above the skeleton numbers: even L - 7 is 93, so a relative entry can't be mistaken
// for monster 1 or 2.
constexpr int L = 100; // NOLINT(readability-identifier-naming): a small l would read as 1 in the tables
constexpr int lastSkeleton = 2;

/// Each half of an area has a lead monster of its own.
constexpr int stagesPerHalf = areaMap.stages / 2;
using Half = Numbered<Formation, stagesPerHalf>;

// clang-format off
constexpr Half skeletonsFirst{{{
    {1}, {2}, {1, 1}, {2, 2}, {1, 2},
    {L}, {1, L}, {2, L}, {L, L}, {L, L, L}}}};
constexpr Half openingA{{{
    {L}, {1, L}, {2, L}, {1, 2, L}, {L - 1, L},
    {L, L}, {1, L, L}, {2, L, L}, {L - 1, L, L}, {L, L, L}}}};
constexpr Half openingB{{{
    {L}, {1, L}, {2, L}, {L - 2, L}, {L - 1, L},
    {L, L}, {1, L, L}, {2, L, L}, {L - 2, L, L}, {L, L, L}}}};
// L - 3 reaches back to monster 3 when the lead is 6, in area 2's second half. A formation that
// reaches further back needs a later area, or it would land on a skeleton.
constexpr Half openingC{{{
    {L}, {1, L}, {2, L}, {L - 3, L}, {L - 2, L},
    {L, L}, {L - 3, L, L}, {L - 2, L, L}, {L - 1, L, L}, {L, L, L}}}};
constexpr Half pairsA{{{
    {1, L}, {2, L}, {L - 4, L}, {L - 3, L}, {L - 2, L},
    {L, L}, {1, L, L}, {2, L, L}, {L - 1, L, L}, {L, L, L}}}};
constexpr Half pairsB{{{
    {1, L}, {2, L}, {L - 5, L}, {L - 4, L}, {L - 3, L},
    {L, L}, {1, L, L}, {2, L, L}, {L - 2, L, L}, {L, L, L}}}};
constexpr Half triosA{{{
    {1, L}, {2, L}, {1, L - 6, L}, {1, L - 5, L}, {1, L - 4, L},
    {1, L, L}, {2, L, L}, {L - 3, L, L}, {L - 2, L, L}, {L, L, L}}}};
constexpr Half triosB{{{
    {1, L}, {2, L}, {1, L - 5, L}, {1, L - 4, L}, {1, L - 3, L},
    {1, L, L}, {2, L, L}, {L - 3, L, L}, {L - 2, L, L}, {L, L, L}}}};
// Only the tenth stage depends on the escort, which fills the first slot before three leads.
constexpr Half escorted(int escort)
{
    return {{{
        {1, 1, L}, {2, 2, L}, {1, L - 6, L}, {1, L - 5, L}, {1, L - 4, L},
        {1, L, L}, {2, L, L}, {L - 3, L, L}, {L - 2, L, L}, {escort, L, L, L}}}};
}
constexpr Half hordes{{{
    {1, L - 7, L}, {2, L - 6, L}, {1, L, L}, {2, L, L}, {L, L, L},
    {1, L - 5, L, L}, {2, L - 4, L, L}, {1, L - 3, L, L}, {2, L - 2, L, L}, {L, L, L, L}}}};

constexpr Numbered<Formation, dungeonMap.stages> dragonDungeonMonsterInfoArray{{{
    {L}, {1, L}, {2, L}, {L, L},
    {1, 1, L}, {2, 2, L}, {1, 2, L}, {L, L, L},
    {1, L, L}, {2, L, L}, {1, 1, L, L}, {2, 2, L, L},
    {1, 2, L, L}, {1, L, L, L}, {2, L, L, L}, {L, L, L, L}}}};
// clang-format on

struct AreaHalves {
    // The first half uses the area's first lead, the second half the monster after it.
    Half first, second;
};

constexpr Numbered<AreaHalves, areaMap.areas> areaMonsterInfoArray{{{
    {skeletonsFirst, openingA},
    {openingB, openingC},
    {pairsA, pairsA},
    {pairsB, pairsB},
    {pairsB, pairsB},
    {triosA, triosB},
    {triosA, triosA},
    {triosA, triosA},
    {escorted(1), escorted(2)},
    {escorted(1), escorted(2)},
    {escorted(1), escorted(2)},
    {escorted(1), escorted(2)},
    {hordes, hordes},
    {hordes, hordes},
    {hordes, hordes},
}}};

/// The leads follow the skeletons in the monster table, and the dungeon's bosses follow the leads.
constexpr int firstLeadOf(int area)
{
    // Two leads per area: area 1 gives 3, with 4 for its second half, and area 15 gives 31 and 32.
    return lastSkeleton + 2 * area - 1;
}

constexpr int bossOf(int floor)
{
    // Floor 1 gives 2 + 30 + 1 = 33, and floor 5 gives 37, the last monster.
    return lastSkeleton + 2 * areaMap.areas + floor;
}

StageLineup around(int lead, const Formation& formation)
{
    StageLineup lineup;
    // Slots a formation doesn't fill are 0 and are left out of the result. Skeletons keep their
    // number and the rest shift to the lead: {L - 1, L} with lead 4 becomes 3, 4.
    for (const int entry : formation)
        if (entry != 0) lineup.push_back(entry <= lastSkeleton ? entry : entry - L + lead);
    return lineup;
}

} // namespace

StageLineup stageLineup(GameType map, MapPosition position)
{
    // The table lookups below rely on this check for their indices.
    if (!position.isStageOf(map)) throw std::out_of_range("no such stage");
    const auto [area, stage] = position;
    if (map == GameType::Dungeon) return around(bossOf(area), dragonDungeonMonsterInfoArray[stage]);
    const AreaHalves& halves = areaMonsterInfoArray[area];
    if (stage <= stagesPerHalf) return around(firstLeadOf(area), halves.first[stage]);
    // Stages of the second half count from 1 again: stage 15 of area 1 reads entry 5 of openingA
    // with lead 4.
    return around(firstLeadOf(area) + 1, halves.second[stage - stagesPerHalf]);
}

} // namespace tessaloom::game
