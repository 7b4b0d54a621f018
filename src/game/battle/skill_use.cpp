/*
 * Counts each use of a skill in the state and asks the game service for an achievement when the
 * count reaches its threshold.
 */
#include "game/battle/skill_use.h"

#include "game/core/game.h"
#include "game/data/settings.h"

namespace tessaloom::game {
namespace {

constexpr int usesForAchievement = 100;

void unlockAchievement(platform::GameServices& services, Skill skill)
{
    if (services.isSignedIn()) services.unlockAchievement(std::string(buildSettings.use100_Skill(skill)));
}

} // namespace

void usedPieceSkill(Game& game, Skill skill)
{
    // The test is for equality, so the step from 99 to 100 asks and use 101 does not.
    if (++game.state.skills.skillUsedArray[skill] == usesForAchievement)
        unlockAchievement(game.platform.gameServices, skill);
}

} // namespace tessaloom::game
