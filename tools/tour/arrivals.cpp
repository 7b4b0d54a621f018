// The legs of the tour that lead up to the lobby.

#include "bot/bot.h"
#include "game/data/tables/levels.h"
#include "game/firstrun/tutorial_steps.h"
#include "tour/legs.h"
#include "tour/tourist.h"

namespace tessaloom::tour {
namespace {

using enum game::DialogPage;

// Follows the tutorial's own table: for each step it waits for the step's frame, looks once the
// step's delay and the settling time are over, and presses the step's button. A bot then fights
// the battle that comes after the last step.
void tourTutorial(Tourist& tourist)
{
    for (const game::TutorialStep& step : game::tutorialSteps()) {
        tourist.waitFor("mc_inittutorial", step.frame);
        tourist.look("tutorial " + std::string(step.name), step.delay + Tourist::settlingFrames);
        tourist.press("mc_inittutorial." + step.button());
    }
    // Either ending leads on to the reward, but the result of a victory is closed with another
    // button than that of any other ending.
    const bool hasWon = bot::Bot(tourist.driver()).playBattle() == bot::Ending::Victory;
    tourist.look("tutorial result");
    tourist.press(hasWon ? "mc_start.btn_ok1" : "mc_start.btn_ok2");
    tourist.waitFor("mc_inittutorial", game::rewardFrame);
    tourist.look("tutorial reward");
    tourist.press("mc_inittutorial.btn_tuto33");
    tourist.look("tutorial reward wait", Tourist::glimpseFrames);
    tourist.accept(DailyBonus);
}

} // namespace

void tourFirstRun(Tourist& tourist)
{
    // Nothing is prepared here, unlike in the other legs, so the game meets the folder as the plan
    // gave it.
    tourist.start();
    tourist.look("intro");
    tourist.press("mc_inittutorial.btn_ok");
    tourist.waitFor("mc_quorvane", 2);
    tourist.look("splash", 20);
    tourTutorial(tourist);

    tourist.look("title");
    tourist.back();
    tourist.look("exit popup");
    tourist.press("mc_exit.btn_no1");
}

void tourGreetings(Tourist& tourist)
{
    tourist.returnAs({}, /*hearsOfUpdate=*/true);
    tourist.decline(Update);

    // Only a bonus of a currency has a wait.
    const Standing promoted{.level = game::dungeonUnlockLevel,
                            .keys = {{"isTqGetMdData", std::string()}, {"oldTqMyLevelNum", 1.0}}};
    // The standing's keys are stored last and so replace the day of the last bonus and the level
    // last shown, which brings both pages back. Each return starts the game with the next seed,
    // and the loop goes on until the bonus is one with a wait.
    do tourist.returnAs(promoted);
    while (!tourist.shows(DailyBonusWait));
    tourist.see(DailyBonusWait);
    tourist.accept(DailyBonus);

    tourist.enterLobby();
    tourist.accept(LevelUp);
    tourist.see(Loading);
    tourist.waitUntil([&] { return !tourist.shows(Loading); }, "the level's reward");
    tourist.look("lobby");
    tourist.press("rewardvideo_button");
    tourist.look("video");
    tourist.waitFor("mc_video", 1);
}

} // namespace tessaloom::tour
