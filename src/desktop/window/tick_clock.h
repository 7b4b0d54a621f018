#pragma once

#include "clip/drawing.h"

#include <algorithm>
#include <chrono>

namespace tessaloom::desktop {

/// Turns real time into the game's ticks.
class TickClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / clip::framesPerSecond;
    /// After a longer stall the game goes on from where it was, rather than racing ahead unseen.
    static constexpr int mostTicksAtOnce = 5;

    explicit TickClock(Time start) : _next(start + period) {}

    Time next() const { return _next; }

    /// How many ticks to run now.
    int takeDue(Time now)
    {
        if (now < _next) return 0;
        const std::int64_t due = (now - _next) / period + 1;
        _next += due * period;
        return static_cast<int>(std::min<std::int64_t>(due, mostTicksAtOnce));
    }

private:
    Time _next;
};

} // namespace tessaloom::desktop
