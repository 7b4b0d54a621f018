/*
 * Feeds touches and typed text to a stage and checks what its clips make of them. The tests build
 * a Symbol, make a Stage from it, reach clips by name to set handlers, then compare handler calls,
 * positions or whole drawings.
 */
#include "clip/stage.h"
#include "clip/symbol.h"

#include <gtest/gtest.h>

namespace tessaloom::clip {
namespace {

constexpr Fill square{{100, 100}, {}};

void tap(Stage& stage, Point point)
{
    stage.touchDown(point);
    stage.touchUp(point);
}

Drawing drawingOf(const Stage& stage)
{
    Drawing drawing;
    stage.draw(drawing);
    return drawing;
}

TEST(Touch, GoesToTheTopmostVisibleThingOnTheStage)
{
    Symbol masked;
    masked.mask({0, 0, 10, 10}).add(square);
    Symbol root;
    root.add("low", square).at(450, 100);
    root.add("high", square).at(400, 100);
    root.add("masked", masked).at(400, 100);
    // These two lie above the rest and must let touches through to what is below.
    root.add(square).at(400, 100).hidden();
    root.add(square).at(400, 100).untouchable();
    Stage stage(root);
    std::string pressed;
    for (const char* name : {"low", "high", "masked"}) stage.root()[name].onPress([&, name] { pressed = name; });

    // Squares reach 50 to each side of their place. (430, 100) lies on both "low" and "high", and
    // the later one wins; (460, 100) is past the edge of "high" at 450. (405, 105) is inside the
    // 10 by 10 mask. (490, 100) is within "low", which reaches 500, but off the stage.
    const std::pair<Point, std::string> cases[] = {
        {{430, 100}, "high"}, {{460, 100}, "low"}, {{405, 105}, "masked"}, {{490, 100}, ""}};
    for (const auto& [point, expected] : cases) {
        pressed.clear();
        tap(stage, point);
        EXPECT_EQ(pressed, expected);
    }
}

TEST(Touch, AButtonHasThreeLooksAndClicksOnlyWhenReleasedOnIt)
{
    Symbol button;
    button.button().add(square);
    Symbol root;
    root.add("button", button).at(100, 100);
    Stage stage(root);
    int clicks = 0;
    stage.root()["button"].onClick([&] { ++clicks; });

    const Drawing normal = drawingOf(stage);
    stage.touchMove({100, 100});
    const Drawing hovered = drawingOf(stage);
    stage.touchDown({100, 100});
    EXPECT_TRUE(normal != hovered && hovered != drawingOf(stage) && normal != drawingOf(stage));
    // Released away from the button, so the press must not count as a click.
    stage.touchUp({300, 300});
    EXPECT_EQ(clicks, 0);
    tap(stage, {100, 100});
    EXPECT_EQ(clicks, 1);
    // A release ends the hovered look too, though the touch was on the button.
    EXPECT_TRUE(normal == drawingOf(stage));
}

TEST(Touch, ADragStaysInItsAreaAndEndsWithItsClip)
{
    Symbol root(2);
    root.stopEverywhere().add("piece", square).at(100, 100).frame(1);
    Stage stage(root);
    Clip& piece = stage.root()["piece"];
    piece.onPress([&] { stage.startDrag(piece, {0, 0, 200, 200}); });
    stage.touchDown({110, 110});
    stage.touchMove({160, 700});
    // The piece was gripped 10 from its place on both axes, so the touch at (160, 700) asks for
    // (150, 690), and the area cuts y to 200.
    EXPECT_EQ(piece.position(), (Point{150, 200}));

    // The piece exists on frame 1 alone, so it goes away while still held, before the release.
    stage.root().gotoAndStop(2);
    stage.tick();
    stage.touchUp({10, 10});
    EXPECT_FALSE(stage.isDragging());
}

TEST(Typing, ReachesOnlyAFocusedFieldAndOnlyWhatItAccepts)
{
    Symbol root;
    root.add("field", TextBlock{{100, 30}}).at(100, 100).input([](char c) { return c >= 'a' && c <= 'z'; });
    Stage stage(root);
    stage.type("lost");
    tap(stage, {100, 100});
    stage.type("a-béc");
    stage.eraseCharacter();
    // "lost" came before the field had focus. Of "a-béc" the filter leaves "abc", and the erasure
    // takes the "c".
    EXPECT_EQ(stage.root()["field"].text(), "ab");
}

std::vector<TextLine> drawnLines(const Stage& stage)
{
    return std::get<TextBlock>(*drawingOf(stage).at(0).graphic).lines;
}

TEST(Typing, EditsTheEndOfABlockOfLinesAndRunsAndKeepsTheirColours)
{
    constexpr Color marked = rgb(0xffff99);
    const TextRun gem{.text = "   ", .picture = "icons/gem"};
    const std::vector<TextLine> twoLines{{.runs = {{.text = "a "}, {.text = "가", .color = marked}}}, {}};
    // The first case's four erasures take "!", "é", the line break and "가", which shows that the
    // typed "\n" was not accepted. In the second, one erasure takes "y" and the next the whole
    // picture run, three spaces long.
    const std::tuple<std::vector<TextLine>, std::vector<std::string>, std::vector<TextLine>> cases[] = {
        // A whole character goes at a time, then the break before an empty line; typing takes the run's colour.
        {twoLines, {"é\n!", "\b", "\b", "\b", "\b", "b"}, {{.runs = {{.text = "a "}, {.text = "b", .color = marked}}}}},
        {{{.runs = {{.text = "x"}, gem}}}, {"y", "\b", "\b"}, {{.runs = {{.text = "x"}}}}},
        {{{}}, {"\b", "\b", "q"}, {{.runs = {{.text = "q"}}}}},
    };
    for (const auto& [lines, edits, expected] : cases) {
        Symbol root;
        root.add("block", TextBlock{{200, 90}, {}, lines}).at(100, 100).input(isPrintable);
        Stage stage(root);
        tap(stage, {100, 100});
        for (const std::string& edit : edits) edit == "\b" ? stage.eraseCharacter() : stage.type(edit);
        // A focused field draws its caret as an extra run at the end of its last line, gone once
        // the focus is.
        std::vector<TextLine> withCaret = expected;
        withCaret.back().runs.push_back({.text = "|"});
        EXPECT_EQ(drawnLines(stage), withCaret);
        stage.setFocus(nullptr);
        EXPECT_EQ(drawnLines(stage), expected);
    }
}

} // namespace
} // namespace tessaloom::clip
