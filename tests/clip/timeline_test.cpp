/*
 * Builds small trees of symbols, puts them on a stage and checks which frame the clips show after
 * ticks and jumps. A tick moves playing clips on by a frame, and a jump places or removes children
 * and runs the scripts of the frame it reaches. Timers are driven by the same ticks, so these
 * tests need no real time, while motions are asked directly for their state at a frame.
 */
#include "clip/stage.h"
#include "clip/symbol.h"

#include <gmock/gmock.h>

namespace tessaloom::clip {
namespace {

using testing::ElementsAre;

void tick(Stage& stage, int frames)
{
    while (frames-- > 0) stage.tick();
}

TEST(Timeline, PlaysFromItsMakingWrapsAndStops)
{
    Symbol root;
    root.add("loop", Symbol(3));
    root.add("once", Symbol(5).stopAt(3));
    Stage stage(root);
    std::vector<int> frames;
    // The frame is noted before the tick, so the first entry is the frame a new clip starts on,
    // and the fourth, after three ticks, shows the wrap from 3 to 1.
    for (int i = 0; i < 4; ++i, stage.tick()) frames.push_back(stage.root()["loop"].frame());
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 1));
    EXPECT_EQ(stage.root()["once"].frame(), 3);
}

TEST(Timeline, AMoveRunsChildrenFirstAndTheSameFrameRunsNothing)
{
    std::vector<std::string> ran;
    Symbol root(2);
    root.stopAt(1).label(2, "page");
    root.add("child", Symbol().script(1, [&](Clip&) { ran.emplace_back("child"); })).frame(2);
    Stage stage(root);
    // The second handler for the same frame replaces the first: "parent" is expected once, not
    // twice.
    for (int twice = 0; twice < 2; ++twice) stage.root().onFrame(2, [&] { ran.emplace_back("parent"); });

    stage.root().gotoAndStop("page");
    EXPECT_THAT(ran, ElementsAre("child", "parent"));
    // The root is already on frame 2, so no script runs again, but the clip must still change from
    // stopped to playing.
    stage.root().gotoAndPlay(2);
    EXPECT_EQ(ran.size(), 2U);
    EXPECT_TRUE(stage.root().isPlaying());
}

TEST(Timeline, AClipMovedOrMadeDuringATickDoesNotAlsoAdvance)
{
    Symbol root(2);
    root.stopAt(2);
    root.add("moved", Symbol(9));
    root.add("answered", Symbol(9));
    root.add("made", Symbol(9)).frame(2);
    Stage stage(root);
    // Runs inside the tick that takes the root from frame 1 to 2. Had "moved" still advanced in
    // that tick, it would show 6 instead of 5.
    stage.root().onFrame(2, [&] { stage.root()["moved"].gotoAndPlay(5); });
    stage.tick([&] { stage.root()["answered"].gotoAndPlay(7); });
    EXPECT_EQ(stage.root()["moved"].frame(), 5);
    EXPECT_EQ(stage.root()["answered"].frame(), 7);
    EXPECT_EQ(stage.root()["made"].frame(), 1);
}

TEST(Timeline, AChildKeepsItsStateOnlyWhileShownFramesPlaceIt)
{
    Symbol group;
    group.add("child", HitArea{});
    Symbol root(4);
    // The group is added without a name, so its child is reached directly from the root. It is
    // placed on frames 1, 2 and 4, which leaves 3 as the gap.
    root.stopEverywhere().add(group).frames(1, 2).frame(4);
    Stage stage(root);
    stage.root()["child"].setX(7);
    // Jumping from 1 to 4 passes over the gap without showing it, so the child and its x of 7
    // stay. Showing frame 3 removes it, and frame 2 then gets a new one with x at 0.
    stage.root().gotoAndStop(4);
    EXPECT_EQ(stage.root()["child"].x(), 7);
    stage.root().gotoAndStop(3);
    EXPECT_EQ(stage.root().find("child"), nullptr);
    stage.root().gotoAndStop(2);
    EXPECT_EQ(stage.root()["child"].x(), 0);
}

TEST(Timeline, HandlersTimersAndRepliesMayOutliveTheirClip)
{
    Symbol root(2);
    root.stopEverywhere().add("doomed", Symbol(3)).frame(1);
    Stage stage(root);
    Clip& doomed = stage.root()["doomed"];
    int calls = 0;
    const auto reply = doomed.whileAlive([&](int amount) { calls += amount; });
    Timer timer(stage, 100, 9, doomed.whileAlive([&] { doomed.setX(static_cast<float>(++calls)); }));
    timer.start();
    doomed.onFrame(3, [&] { ++calls; });
    // The first tick brings the clip here, and the root's jump removes it while its own handler is
    // still running. The jump to 3 that follows must be harmless and must not run the handler of
    // that frame.
    doomed.onFrame(2, [&] {
        stage.root().gotoAndStop(2);
        doomed.gotoAndPlay(3);
    });
    tick(stage, 10);
    reply(1);
    EXPECT_EQ(calls, 0);
}

TEST(Timeline, LocalizedClipsFollowTheStagesLanguage)
{
    Symbol root(2);
    root.stopEverywhere();
    root.add("early", Symbol(3).localized());
    root.add("late", Symbol(3).localized()).frame(2);
    Stage stage(root);
    // Set before "late" exists, so a clip made afterwards has to take up the language frame too.
    // The tick then shows that neither clip plays on from it.
    stage.setLanguageFrame(3);
    stage.root().gotoAndStop(2);
    tick(stage, 1);
    EXPECT_EQ(stage.root()["early"].frame(), 3);
    EXPECT_EQ(stage.root()["late"].frame(), 3);
}

TEST(Timer, TicksOnTheFrameClockUpToItsLimitAndMayDestroyItself)
{
    Stage stage{Symbol()};
    std::vector<std::int64_t> times;
    // The clock counts 30 frames to 1000, so 900 is 27 frames and the two ticks fall on 27 and 54.
    Timer limited(stage, 900, 2, [&] { times.push_back(stage.now()); });
    Timer fleeting;
    fleeting = Timer(stage, 1000, 9, [&] {
        // Destroys the timer whose callback is running. The next line still uses the captures, so
        // the callback has to outlive the timer until it returns.
        fleeting = {};
        times.push_back(stage.now());
    });
    limited.start();
    fleeting.start();
    tick(stage, 100);
    EXPECT_THAT(times, ElementsAre(27, 30, 54));
    EXPECT_FALSE(limited.isRunning());
}

TEST(Motion, EasesBetweenKeysHoldsAtTheEndsAndLoops)
{
    Motion motion{{{2, {.x = 10}}, {6, {.x = 20, .opacity = 0}, Ease::Back}}};
    EXPECT_EQ(motion.at(0).x, 10);
    // This ease overshoots: x passes 20 before it settles, while opacity must stay at 0 and not
    // follow below it.
    EXPECT_GT(motion.at(5).x, 20);
    EXPECT_EQ(motion.at(5).opacity, 0);
    EXPECT_EQ(motion.at(7).x, 20);
    motion.loops = true;
    EXPECT_EQ(motion.at(7).x, 10);
}

} // namespace
} // namespace tessaloom::clip
