/*
 * Lays out text with made-up metrics, so that positions can be worked out by hand and depend on no
 * font. Most tests turn the placed characters back into rows of text and compare those, and others
 * check pens, sizes and picture boxes directly. The last layout test feeds random bytes into
 * random boxes and checks only that nothing leaves them.
 */
#include "desktop/graphics/text_layout.h"

#include "desktop/graphics/characters.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace tessaloom::desktop {
namespace {

using clip::Align;
using testing::ElementsAre;

/// Every character is a square, and every picture twice as wide as high.
const TextMetrics squares{[](char32_t) { return 1.F; }, [](const std::string&) { return 2.F; }};
// At size 10 a character is 10 wide and rows are 20 apart, the numbers on which the expectations
// below rest.
const clip::TextStyle topLeft{.size = 10, .align = Align::Start, .verticalAlign = Align::Start, .lineHeight = 2};

TextLayout layOut(clip::Size box, const clip::TextStyle& style, std::string_view text)
{
    return layOutText({box, style, clip::plainLines(text)}, squares);
}

/// The rows of a start-aligned layout, with a blank for each empty square.
std::vector<std::u32string> rowsOf(const TextLayout& layout)
{
    std::map<float, std::u32string> byBaseline;
    for (const PlacedCharacter& placed : layout.characters) {
        // Keyed by baseline, so the rows come out from top to bottom.
        std::u32string& row = byBaseline[placed.pen.y];
        // Pads with blanks up to the column of the pen. This relies on the characters of a row
        // coming from left to right, as a smaller column would cut the row short.
        row.resize(std::lround(placed.pen.x / placed.size), U' ');
        row += placed.character;
    }
    std::vector<std::u32string> rows;
    for (const auto& [baseline, row] : byBaseline) rows.push_back(row);
    return rows;
}

TEST(TextLayout, KeepsBlanksAndEmptyLines)
{
    const TextLayout layout = layOut({200, 200}, topLeft, "   a  b\n\nc");
    EXPECT_THAT(rowsOf(layout), ElementsAre(U"   a  b", U"c"));
    // The empty line places no character and so gives no row, but the distance of two rows shows
    // that it kept its height.
    EXPECT_FLOAT_EQ(layout.characters.back().pen.y - layout.characters.front().pen.y, 40);
}

TEST(TextLayout, GivesEachLineItsSizeAndAlignmentAndEachRunItsColour)
{
    const clip::Color red = clip::rgb(0xff0000);
    // "ab" is 20 wide and ends at 100, so b starts at 90. "c " at size 20 is 40 wide with its
    // blank, which counts for centring, so c starts at 30. The blank itself isn't among the three
    // characters.
    const TextLayout layout = layOutText(
        {{100, 100}, topLeft, {{{{"a"}, {"b", red}}, Align::End}, {{{"c "}}, Align::Centre, 20.F}}}, squares);
    ASSERT_EQ(layout.characters.size(), 3U);
    EXPECT_EQ(layout.characters[0].color, topLeft.color);
    EXPECT_EQ(layout.characters[1].color, red);
    EXPECT_FLOAT_EQ(layout.characters[1].pen.x, 90);
    EXPECT_FLOAT_EQ(layout.characters[2].pen.x, 30);
    EXPECT_FLOAT_EQ(layout.characters[2].size, 20);
}

TEST(TextLayout, WrapsWhereTheLanguageAllows)
{
    // Five squares fit in a row. Blanks at a break vanish, but those at the start stay, and a word
    // too long for a row is split. Korean breaks between words and Japanese between characters,
    // except that 。 may not start a row nor 「 end one, so お moves down along with its full stop.
    const std::pair<std::string_view, std::vector<std::u32string>> cases[] = {
        {"ab cd  efg", {U"ab cd", U"efg"}},           {"  abcdefg", {U"  abc", U"defg"}},
        {"가나다 라마바", {U"가나다", U"라마바"}},    {"あいうえおかき", {U"あいうえお", U"かき"}},
        {"あいうえお。か", {U"あいうえ", U"お。か"}}, {"あいうえ「お」", {U"あいうえ", U"「お」"}},
    };
    clip::TextStyle style = topLeft;
    style.wraps = true;
    for (const auto& [text, rows] : cases) {
        const TextLayout layout = layOut({50, 200}, style, text);
        EXPECT_EQ(rowsOf(layout), rows) << text;
        EXPECT_EQ(layout.rows, std::ssize(rows)) << text;
    }
}

TEST(TextLayout, CentresAPictureOnItsRunAndWidensTheRunToHoldIt)
{
    // The picture is 40 wide and 20 high, as high as the row. A run of one blank is widened from
    // 10 to 40, so the picture starts at 10 and b at 50. Six blanks are 60 wide, so the picture is
    // centred in them at 20 and b starts at 70.
    for (const auto& [blanks, left] : {std::pair{" ", 10.F}, {"      ", 20.F}}) {
        const TextLayout layout = layOutText({{200, 50}, topLeft, {{{{"a"}, {blanks, {}, "gem"}, {"b"}}}}}, squares);
        EXPECT_EQ(layout.pictures.at(0).box, (clip::Rect{left, 0, 40, 20}));
        EXPECT_FLOAT_EQ(layout.characters.at(1).pen.x, 2 * left + 30);
    }
}

TEST(TextLayout, ShrinksNoMoreThanItMustAndThenCuts)
{
    // Four squares fill the width exactly, and a single row fits in a height of 12 although rows
    // are 20 apart.
    const TextLayout exact = layOut({40, 12}, topLeft, "abcd");
    EXPECT_EQ(exact.scale, 1);

    const TextLayout shrunk = layOut({40, 20}, topLeft, "abcde");
    EXPECT_NEAR(shrunk.scale, 0.8, 0.01);
    EXPECT_FALSE(shrunk.cut);

    // Eight letters would need a quarter of the size, which is below the least scale. The first
    // row is cut to what fits, and the second also ends in an ellipsis because the third line was
    // dropped.
    const TextLayout cut = layOut({20, 20}, topLeft, "abcdefgh\ni\nj");
    EXPECT_EQ(cut.scale, topLeft.leastScale);
    EXPECT_TRUE(cut.cut);
    EXPECT_THAT(rowsOf(cut), ElementsAre(U"abc…", U"i…"));
}

TEST(TextLayout, KeepsAnyBytesInsideAnyBox)
{
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        // The first round is five million bytes long, to show that size alone does no harm. The
        // fixed seed makes the rounds repeatable, and boxes may have a width or height of zero.
        std::string text(round == 0 ? 5'000'000 : random() % 300, ' ');
        for (char& byte : text) byte = static_cast<char>(random());
        const clip::Size box{static_cast<float>(random() % 200), static_cast<float>(random() % 100)};
        const clip::TextStyle style{.outline = static_cast<float>(round % 3), .wraps = round % 2 == 0};

        const TextLayout layout = layOutText({box, style, {{{{text}}}}}, squares);
        // The outline shrinks with the text, and the small allowance is for rounding.
        const float rim = style.outline * layout.scale - 0.05F;
        for (const PlacedCharacter& placed : layout.characters) {
            ASSERT_GE(placed.pen.x, rim);
            ASSERT_LE(placed.pen.x + placed.size, box.width - rim);
            // A character is taken to reach 0.9 of its size above the baseline and 0.2 below.
            ASSERT_GE(placed.pen.y - placed.size * 0.9F, rim);
            ASSERT_LE(placed.pen.y + placed.size * 0.2F, box.height - rim);
        }
    }
}

TEST(Characters, BadUtf8IsReplacedAndWhatFollowsIsKept)
{
    std::u32string decoded;
    // A stray continuation byte and a sequence broken off before z give one replacement each, and
    // z survives. The overlong form, the surrogate and the two lone lead bytes after it add four
    // more.
    for (std::string_view rest = "é戦😀\x80\xe3\x81z\xc0\xaf\xed\xa0\x80\xff\xf0"; !rest.empty();)
        decoded += takeCharacter(rest);
    EXPECT_EQ(decoded, U"é戦😀\ufffd\ufffdz\ufffd\ufffd\ufffd\ufffd");
}

} // namespace
} // namespace tessaloom::desktop
