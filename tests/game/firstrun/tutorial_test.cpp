/*
 * Leads a fresh install through the guided tour, its battle and the reward. A Newcomer starts on
 * the first step, goTo presses through the steps, winTheBattle or leaveResult brings the clip to
 * the label inittuto_33, and takeTheReward goes on from there, so the helpers have to be called in
 * that order. What they share is the player and the frame on which the tutorial clip stands. The
 * tests disturb this path with quick presses, late or blocked replies, restarts, a defeat and an
 * account that already has progress.
 */
#include "bot/bot.h"
#include "clip/drawing.h"
#include "game/firstrun/tutorial_steps.h"
#include "support/prepared_player.h"

#include <gmock/gmock.h>

#include <map>

namespace tessaloom::test {
namespace {

using game::TutorialStep;
using game::tutorialSteps;

constexpr std::string_view tutorial = "mc_inittutorial";

std::string inTutorial(std::string_view path)
{
    return "mc_inittutorial." + std::string(path);
}

/// A fresh install on the very frame on which the first step appears.
class Newcomer : public Player {
public:
    Newcomer()
    {
        waitFor(inTutorial("btn_ok"));
        press(inTutorial("btn_ok"));
        waitFor(tutorial, "inittuto_1");
    }

    /// Presses on, without a frame's pause but for `look`, until the clip stands on a frame.
    void goTo(int last, const std::function<void(const TutorialStep&)>& look = {})
    {
        for (const TutorialStep& step : tutorialSteps()) {
            // Steps behind the clip's present frame are skipped, so calls can follow each other:
            // after goTo(44), goTo(49) presses only the steps from 44 up to but not including 49.
            if (step.frame < frame(tutorial) || step.frame >= last) continue;
            waitFor(tutorial, step.frame);
            // The step is still standing here, so `look` may let frames pass but must not press
            // the step's button itself.
            if (look) look(step);
            press(inTutorial(step.button()));
        }
        waitFor(tutorial, last);
    }

    void winTheBattle()
    {
        goTo(game::fightFrame);
        // A failed ASSERT leaves only this helper, and the test that called it carries on.
        ASSERT_EQ(bot::Bot(driver()).playBattle(), bot::Ending::Victory);
        leaveResult("mc_start.btn_ok1");
    }

    // The button differs by outcome, btn_ok1 after a victory and btn_ok2 after a defeat, but both
    // lead to the same tutorial step.
    void leaveResult(std::string_view button)
    {
        waitFor(button);
        tick(30);
        press(button);
        ASSERT_EQ(label(tutorial), "inittuto_33");
    }

    void takeTheReward()
    {
        press(inTutorial("btn_tuto33"));
        waitFor("mc_message", "데일리보너스");
        // The finished clip is moved aside to x -800 rather than removed, so its position tells
        // that it is gone.
        EXPECT_EQ(x(tutorial), -800);
        EXPECT_EQ(storedNumber("istqGameTutorial"), 1);
        EXPECT_THAT(requests("Zizod_Proc1"), testing::Contains(testing::Truly([](const Request& request) {
                        return request["ex"] == "tutorialadd" && request["dr"] == "10";
                    })));
    }
};

TEST(Tutorial, LeadsFromAnEmptyDeviceToTheLobbyAndPointsAtTheRealControls)
{
    // Keyed by step name. A step that points at a control but has no entry here makes at() throw,
    // so a new step of that kind needs a line in this table.
    const std::map<std::string_view, std::string> controls{
        {"1", "btn_ready"},       {"2", "mc_btn_info"},       {"3", inMenu("mc_option")},   {"4", inMenu("btn_x1")},
        {"5", "mc_btn_skill"},    {"9", inMenu("btn_x2")},    {"10", "mc_btn_shop"},        {"11", inMenu("btn_x3")},
        {"12", "mc_btn_rank"},    {"13", inMenu("btn_x4")},   {"14", "mc_btn_achievement"}, {"15", inMenu("btn_x7")},
        {"16", "btn_map"},        {"17", inMenu("btn_x8")},   {"18", "mc_mission"},         {"19", inMenu("btn_x9")},
        {"20", "mc_currentarea"}, {"24", inMenu("btn_start")}};
    Newcomer player;
    player.goTo(game::fightFrame, [&](const TutorialStep& step) {
        SCOPED_TRACE(step.name);
        player.tick(30);
        const clip::Rect button = player.box(inTutorial(step.button()));
        if (step.control) {
            EXPECT_TRUE(player.box(controls.at(step.name)).contains(button.centre()));
        }
        if (step.textKey.empty()) return;
        const clip::Rect bubble = player.box(inTutorial("mc_bubble"));
        // Without a control to point at, the step's button belongs to the card and the two are
        // measured as one. With a control, the button lies over that control, and the bubble has
        // to keep clear of it.
        const clip::Rect card = step.control ? bubble : bubble.united(button);
        EXPECT_LE(card.bottom(), clip::stageRect.bottom());
        EXPECT_FALSE(step.control && card.overlaps(button));
        for (const game::Spotlight& light : step.lights) EXPECT_FALSE(card.overlaps(light.area));
        EXPECT_EQ(player.frame(inTutorial("mc_languagetext" + std::string(step.textKey))), 2);
    });
    player.winTheBattle();
    // The battle of the tour takes no life, and winning it doesn't yet mark the tutorial as done;
    // only the reward does.
    EXPECT_THAT(player.requests("Life_Proc2"), testing::IsEmpty());
    EXPECT_EQ(player.storedNumber("istqGameTutorial"), 0);
    player.takeTheReward();

    player.press("mc_message.btn_yes19");
    player.press("btn_ready");
    player.waitFor(".", "map");
    EXPECT_EQ(player.accountNumber("tqGameStageNum"), 2);
    EXPECT_GE(std::stoi(player.text("txt_zizod")), 10);
}

TEST(Tutorial, APageThatIsStillOpeningDoesNotUndoAQuickPress)
{
    Newcomer player;
    player.goTo(44);
    player.tick(30);
    EXPECT_EQ(player.frame(inMenu("mc_infoclip")), 2);
    player.goTo(49);
    player.tick(30);
    EXPECT_NE(player.text(inMenu("txt_skillname")), "");

    // From here replies are kept back. The tour moves on while at least one is outstanding, and
    // the late reply must then neither pull it back nor stop the battle.
    player.replies().hold();
    player.goTo(53);
    player.waitUntil([&] { return player.replies().heldCount() > 0; });
    player.goTo(game::firstGuideFrame);
    player.replies().restore();
    player.replies().release();
    player.winTheBattle();
}

TEST(Tutorial, OnlyTheStepsButtonTakesTouchesAndTheBackKeyOnlyAsksToQuit)
{
    Newcomer player;
    player.goTo(game::fightFrame, [&](const TutorialStep& step) {
        SCOPED_TRACE(step.name);
        player.tick(30);
        player.forgetEvents();
        const clip::Rect button = player.box(inTutorial(step.button()));
        // Touches a grid of points 60 apart over the whole stage, leaving out those inside the
        // step's button. An accepted press would be heard, so silence shows that nothing reacted.
        for (float y = 20; y < clip::stageRect.height; y += 60)
            for (float x = 20; x < clip::stageRect.width; x += 60) {
                if (button.contains({x, y})) continue;
                player.touchDown({x, y});
                player.touchUp({x, y});
            }
        EXPECT_THAT(player.sounds(), testing::IsEmpty());

        // Noted before the back key, because the question whether to quit must leave both the menu
        // beneath and the step as they were.
        const int popupFrame = player.frame("mc_mainmenupopup");
        player.back();
        ASSERT_EQ(player.x("mc_exit"), 0);
        player.press("mc_exit.btn_no1");
        EXPECT_EQ(player.frame("mc_mainmenupopup"), popupFrame);
        EXPECT_EQ(player.frame(tutorial), step.frame);
    });
}

TEST(Tutorial, ARestartInMidTourAndALostBattleStillEndInTheReward)
{
    Newcomer player;
    player.goTo(62);
    player.restart();
    // The tour isn't resumed at the step it had reached but begins again.
    player.waitFor(tutorial, "inittuto_1");
    player.goTo(game::fightFrame);
    bot::Bot bot(player.driver());
    // The bot misses until the battle is over, so that the defeat button appears.
    bot.passIntro();
    while (!bot.isOver()) player.tick(bot.miss());
    player.leaveResult("mc_start.btn_ok2");
    player.takeTheReward();
}

TEST(Tutorial, ItIsNotDoneUntilTheRewardIsPaid)
{
    Newcomer player;
    player.winTheBattle();
    // Without a reply to this request the clip stays on its saving label. After the restart the
    // tour begins anew and nothing has been credited.
    player.replies().block("Zizod_Proc1");
    player.press(inTutorial("btn_tuto33"));
    player.tick(60);
    EXPECT_EQ(player.label(tutorial), "튜토리얼저장중");

    player.replies().restore();
    player.restart();
    player.waitFor(tutorial, "inittuto_1");
    EXPECT_EQ(player.storedNumber("tqZizodNum"), 0);

    // The second stage has a monster card, which waits for the guide.
    player.goTo(42);
    // A dialog at x 0 is on the stage and is closed with the back key. With no dialog open, that
    // key would bring up the question whether to quit.
    if (player.x("mc_message") == 0) player.back();
    player.tick(5);
    player.goTo(game::firstGuideFrame);
    player.tick(60);
    EXPECT_FALSE(player.sees("mc_start.btn_ok"));
    player.goTo(game::fightFrame);
    EXPECT_TRUE(player.sees("mc_start.btn_ok"));
    player.winTheBattle();
    player.takeTheReward();
}

TEST(Tutorial, AVeteransAccountCanAnswerItsLevelDialogAndFightOnAClearedMap)
{
    Newcomer player;
    // Area 16 lies past the 15 areas of the map, so no stage is left to play, and the experience
    // is enough to bring up a level dialog during the tour.
    player.giveProgress({.experience = 5000, .area = 16});
    player.restart();
    player.waitFor(tutorial, "inittuto_1");
    player.goTo(42);
    player.waitFor("mc_message", "레벨업");
    player.press("mc_message.btn_yes21");
    player.waitUntil([&] { return player.x("mc_message") != 0; });
    player.goTo(game::fightFrame);
    EXPECT_EQ(player.label("."), "game");
}

TEST(Tutorial, TheDraggingHandCarriesAPieceToACellThatAsksForIt)
{
    Newcomer player;
    player.goTo(game::fightFrame - 1);
    // The points are measured on the demonstration and then used for a real drag in the battle, so
    // the drawn hand and the real board have to agree in place.
    const clip::Point from = player.box(inTutorial("mc_drag.mc_hand.mc_piece")).centre();
    const clip::Point to = player.box(inTutorial("mc_drag.mc_goal")).centre();
    player.goTo(game::fightFrame);
    bot::Bot(player.driver()).passIntro();
    player.forgetEvents();
    player.touchDown(from);
    player.touchMove(to);
    player.touchUp(to);
    EXPECT_THAT(player.sounds(), testing::Contains(9));
}

} // namespace
} // namespace tessaloom::test
