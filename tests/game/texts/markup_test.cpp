/*
 * Pins how marked-up text splits into lines of runs, and that malformed markup stays plain text.
 */
#include "game/texts/markup.h"

#include <gtest/gtest.h>

namespace tessaloom::game {
namespace {

using Lines = std::vector<clip::TextLine>;
constexpr clip::Color red = clip::rgb(0xff0000);

TEST(Markup, SplitsLinesIntoRuns)
{
    // The colour that [[ opens lasts across the blank line until ]], and the final \n leaves an
    // empty fourth line.
    const Lines expected{
        {.runs = {{" Win "}, {"10", red}, {.text = "   ", .picture = "icons/gem"}, {"젬", red}}},
        {},
        {.runs = {{"now", red}, {"! "}}},
        {},
    };
    EXPECT_EQ(parseMarkup(" Win [[10{icons/gem:   }젬\n\nnow]]! \n", red), expected);
}

TEST(Markup, LeavesWhatIsNoMarkupAsItIs)
{
    for (const char* text : {"[a]", "{", "{a}: }", "{a: ", "{a: b}", "a: }"})
        EXPECT_EQ(parseMarkup(text), (Lines{{.runs = {{text}}}})) << text;
}

} // namespace
} // namespace tessaloom::game
