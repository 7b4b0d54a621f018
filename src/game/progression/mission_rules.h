#pragma once

#include "game/data/random.h"
#include "game/data/state/missions.h"

namespace tessaloom::game {

/// What one battle, won or lost, gives the missions to count.
struct BattleTally {
    bool won = false;
    int gems = 0, gold = 0;
    int crossAttacks = 0;
    int skeletonSoldiers = 0, skeletonWarriors = 0;
};

/// Sets the bounds of new missions' targets for a player who has come to this area.
void missionTargetLevelSet(Missions& missions, int area);

/// Three new missions, each of another type, with targets within the bounds.
Numbered<MissionSlot, missionSlotCount> drawMissions(const Missions& bounds, Random& random);
/// The gems or gold that a mission pays.
int missionReward(MissionType type, int target, int slot);

/// What a battle adds to a mission of this type.
int countedBy(MissionType type, const BattleTally& tally);

/// Whether the mission's reward is waiting to be taken.
constexpr bool isClaimable(const MissionSlot& mission)
{
    return mission.isMissionNum && mission.missionProgressNum >= mission.missionEndNum;
}

} // namespace tessaloom::game
