/*
 * Puts newly drawn missions into the save, adds progress to them and keeps the lobby's mission
 * button in step. Battles and trainings share one loop over the slots and differ only in the
 * function that says how much a type gains.
 */
#include "game/progression/missions.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

/// Adds to each active mission what `countFor` gives for its type.
void advanceMissions(Game& game, auto countFor)
{
    for (int slot = 1; slot <= missionSlotCount; ++slot) {
        const MissionSlot& mission = game.state.missions.slots[slot];
        // Inactive slots keep their progress, and a count of zero causes no save.
        if (const int count = countFor(mission.missionTypeNum); mission.isMissionNum && count > 0)
            game.save.saveIsMissionProgressNum(slot, mission.missionProgressNum + count);
    }
}

} // namespace

void missionProduce(Game& game)
{
    for (int slot = 1; const MissionSlot& mission : drawMissions(game.state.missions, game.random))
        game.save.saveMission(slot++, mission);
}

void missionProgressProc(Game& game, const BattleTally& tally)
{
    advanceMissions(game, [&tally](MissionType type) { return countedBy(type, tally); });
}

void missionSkillProgressProc(Game& game)
{
    advanceMissions(game, [](MissionType type) { return type == MissionType::Trainings ? 1 : 0; });
    isMissionCheck(game);
}

void isMissionCheck(Game& game)
{
    // Trainings and claims can call this from anywhere, so it leaves the button alone outside the
    // lobby.
    if (!game.screen.shows(RootFrame::Lobby)) return;
    const auto& slots = game.state.missions.slots;
    Clip& button = game.root()["mc_mission"];
    button.setVisible(std::ranges::any_of(slots, &MissionSlot::isMissionNum));
    // Frame 1 is the button at rest, so ringing starts from frame 2.
    if (std::ranges::any_of(slots, isClaimable))
        button["mc_missionring"].gotoAndPlay(2);
    else
        button["mc_missionring"].gotoAndStop(1);
}

} // namespace tessaloom::game
