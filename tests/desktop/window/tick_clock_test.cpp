/*
 * Feeds the clock made-up times and counts the ticks due.
 */
#include "desktop/window/tick_clock.h"

#include <gtest/gtest.h>

namespace tessaloom::desktop {
namespace {

using namespace std::chrono_literals;

TEST(TickClock, KeepsItsRateAndForgetsALongStall)
{
    TickClock::Time now;
    TickClock clock(now);
    int ticks = 0;
    // Steps of 93 and 7 ms make 500 pairs of 100 ms, which is 50 seconds.
    for (int i = 0; i < 1000; ++i) ticks += clock.takeDue(now += i % 2 ? 7ms : 93ms);
    EXPECT_EQ(ticks, 50 * clip::framesPerSecond);

    EXPECT_EQ(clock.takeDue(now += 1h), TickClock::mostTicksAtOnce);
    EXPECT_EQ(clock.takeDue(now), 0);
}

} // namespace
} // namespace tessaloom::desktop
