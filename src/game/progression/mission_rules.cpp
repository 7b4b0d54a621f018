/*
 * Holds the numbers behind the missions and the arithmetic on them, without touching the screen or
 * the store. The area selects the bounds, which are written into the missions' state; a draw then
 * reads them from there to pick types, targets and rewards. The bounds must therefore be set
 * before a draw.
 */
#include "game/progression/mission_rules.h"

#include <vector>

namespace tessaloom::game {
namespace {

/// A target lies above `min`, up to and including `max`.
struct Bounds {
    int min, max;
};

// Area 1 reads the first bounds, areas 2 to 10 the middle ones and 11 onwards the late ones.
struct MissionBalance {
    Bounds firstArea, middleAreas, lateAreas;
    int reward; ///< paid for every `per` of the target
    int per = 1;
};

constexpr int lastMiddleArea = 10;

// The rows are looked up by mission type, so their order must follow the type numbers.
constexpr Numbered<MissionBalance, missionTypeCount> balance{{{
    {{2, 4}, {4, 8}, {5, 10}, 3},               // victories
    {{4, 8}, {5, 10}, {5, 10}, 5},              // gems
    {{50, 100}, {150, 300}, {200, 400}, 3, 80}, // gold
    {{3, 6}, {4, 8}, {5, 10}, 3},               // cross attacks
    {{3, 5}, {3, 5}, {3, 5}, 5},                // skeleton soldiers
    {{3, 5}, {3, 5}, {3, 5}, 5},                // skeleton warriors
    {{1, 2}, {1, 2}, {1, 2}, 10},               // trainings
}}};

/// A gold mission pays less in the middle slot.
constexpr int leanSlot = 2, leanGoldReward = 2;

} // namespace

void missionTargetLevelSet(Missions& missions, int area)
{
    for (const MissionType type : allMissionTypes) {
        const MissionBalance& row = balance[type];
        const Bounds bounds = area == 1 ? row.firstArea : area <= lastMiddleArea ? row.middleAreas : row.lateAreas;
        missions.missionTargetNumMin[type] = bounds.min;
        missions.missionTargetNumMax[type] = bounds.max;
    }
}

Numbered<MissionSlot, missionSlotCount> drawMissions(const Missions& bounds, Random& random)
{
    std::vector<MissionType> undrawn(allMissionTypes.begin(), allMissionTypes.end());
    Numbered<MissionSlot, missionSlotCount> slots;
    for (int slot = 1; slot <= missionSlotCount; ++slot) {
        const MissionType type = random.pick(undrawn);
        // Taking the type out of the list keeps it from being drawn again for a later slot.
        std::erase(undrawn, type);
        // The minimum itself is excluded, hence the + 1: bounds of 1 and 2, as for trainings,
        // leave 2 as the only target.
        const int target = random.between(bounds.missionTargetNumMin[type] + 1, bounds.missionTargetNumMax[type]);
        slots[slot] = {.isMissionNum = true,
                       .missionTypeNum = type,
                       .missionEndNum = target,
                       .missionRewardTyp = rewardTyp(type),
                       .missionRewardNum = missionReward(type, target, slot)};
    }
    return slots;
}

int missionReward(MissionType type, int target, int slot)
{
    const int reward = type == MissionType::Gold && slot == leanSlot ? leanGoldReward : balance[type].reward;
    // Multiplying first loses less to whole-number division: a gold target of 200 pays 3 * 200 /
    // 80 = 7 in slot 1, and 2 * 200 / 80 = 5 in slot 2.
    return reward * target / balance[type].per;
}

int countedBy(MissionType type, const BattleTally& tally)
{
    switch (type) {
    case MissionType::Victories: return tally.won ? 1 : 0;
    case MissionType::Gems: return tally.gems;
    case MissionType::Gold: return tally.gold;
    case MissionType::CrossAttacks: return tally.crossAttacks;
    case MissionType::SkeletonSoldiers: return tally.skeletonSoldiers;
    case MissionType::SkeletonWarriors: return tally.skeletonWarriors;
    // Trainings happen outside battle and are counted by `missionSkillProgressProc`.
    case MissionType::Trainings:
    case MissionType::None: break;
    }
    return 0;
}

} // namespace tessaloom::game
