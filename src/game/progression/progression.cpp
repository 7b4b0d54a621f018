/*
 * Gathers the progression features behind two calls, one that hands over their dialog bodies and
 * one that installs their handlers.
 */
#include "game/progression/progression.h"

#include "game/progression/daily_bonus.h"
#include "game/progression/level_up_look.h"
#include "game/progression/levels.h"
#include "game/progression/lives.h"
#include "game/progression/mission_page.h"
#include "game/progression/reward_look.h"

namespace tessaloom::game {

void addProgressionDialogBodies(DialogBodies& bodies)
{
    // The list holds functions, and each body is built only as it is added.
    for (const auto body : {dailyBonusBody, lifeRefillBody, levelUpBody, missionRewardBody}) bodies.push_back(body());
}

void installProgression(Game& game)
{
    installLevels(game);
    installLives(game);
    installDailyBonus(game);
    installMissionPage(game);
}

} // namespace tessaloom::game
