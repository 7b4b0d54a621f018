/*
 * Pins down four small building blocks by direct calls: a family numbered from 1, the seeded
 * random source, the time text and the version number. Odd input is tried on each, because it has
 * to end in a defined way.
 */
#include "game/data/numbered.h"
#include "game/data/random.h"
#include "game/data/time_text.h"
#include "game/data/version_number.h"

#include <gtest/gtest.h>

namespace tessaloom::game {
namespace {

TEST(Numbered, CountsFromOneAndRefusesOtherNumbers)
{
    const Numbered<int, 3> family{10, 20, 30};
    EXPECT_EQ(family[1], 10);
    EXPECT_EQ(family[3], 30);
    for (const int number : {-1, 0, 4}) EXPECT_THROW(family[number], std::out_of_range) << number;
}

TEST(Random, ASeedRepeatsEvenDrawsThatReachBothEnds)
{
    Random random(7), twin(7);
    Numbered<int, 6> counts;
    for (int draw = 0; draw < 6000; ++draw) {
        const int number = random.between(1, 6);
        ASSERT_EQ(number, twin.between(1, 6));
        ++counts[number];
    }
    // Each number is expected 1000 times with a standard deviation of about 29, so a margin of 100
    // is wide.
    for (const int count : counts) EXPECT_NEAR(count, 1000, 100);
    EXPECT_EQ(random.below(0), 0);
}

TEST(TimeText, IsReadAtFixedPlaces)
{
    const TimeParts parts{2026, 3, 7, 0, 59, 8};
    EXPECT_EQ(splitTime("2026-03-07 00:59:08"), parts);
    EXPECT_EQ(joinTime(parts), "2026-03-07 00:59:08");
    // A part that can't be read, like "xx", or that is absent becomes 0, and the separators don't
    // matter.
    EXPECT_EQ(splitTime("2026/xx/07"), (TimeParts{2026, 0, 7}));
    EXPECT_EQ(splitTime(""), TimeParts{});
    EXPECT_TRUE(isTimeText("2026/03/07T00:59:08"));
    for (const char* text : {"", "2026-03-07 00:59:0", "2026-03-07 00:-9:08"}) EXPECT_FALSE(isTimeText(text)) << text;
}

TEST(VersionNumber, RanksByItsThreeNumbers)
{
    const auto outdated = [](std::string_view installed, std::string_view newest) {
        return isOutdated(VersionNumber::parse(installed), VersionNumber::parse(newest));
    };
    EXPECT_TRUE(outdated("1.2.3", "1.2.4"));
    EXPECT_TRUE(outdated("1.9.0", "1.10.0"));
    EXPECT_FALSE(outdated("1.10.0", "1.9.9"));
    EXPECT_FALSE(outdated("1.2.3", "1.2.3"));
    // Unless a text holds exactly three plain numbers that fit, it outdates nothing and is never
    // outdated, whichever side it stands on.
    for (const char* text : {"", "undefined", "2.0", "2..0", "2.0.0.0", "2.-1.0", "2.0.0b", "99999999999.0.0"}) {
        EXPECT_FALSE(outdated("1.0.0", text)) << text;
        EXPECT_FALSE(outdated(text, "3.0.0")) << text;
    }
}

} // namespace
} // namespace tessaloom::game
