#pragma once

#include "game/data/time_text.h"

#include <string>

// The arithmetic of lives. One unit of the stock is one second of refill time.

namespace tessaloom::game {

/// The zizod that a full stock costs.
inline constexpr int lifeRefillPrice = 10;

/// What the time away from the game has earned.
struct LifeRefill {
    int amount = 0;    ///< the units to ask the server for
    int countdown = 0; ///< the seconds still to wait for a full stock
    int minutes = 0;   ///< how far the stored last-play time moves on

    bool operator==(const LifeRefill&) const = default;
};

/// Whole lives for the time since the last play, or a full stock on a new day.
LifeRefill refillSince(const TimeParts& lastPlay, const TimeParts& now, int stock);

/// Whether a life comes back as the countdown to a full stock reaches this second.
bool isRefillPoint(int countdown);
/// How far the stored last-play time moves for a refill of one to four whole lives; 0 for any other amount.
int minutesFor(int amount);
/// A later time of the same date: past midnight only the hour starts again.
TimeParts plusMinutes(TimeParts time, int minutes);

/// The countdown as the start button shows it: "9:5", or " 42" in the last minute.
std::string countdownText(int seconds);

} // namespace tessaloom::game
