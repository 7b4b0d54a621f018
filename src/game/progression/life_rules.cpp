/*
 * Computes refills of the life stock from clock times and countdowns, without touching the game's
 * state. refillSince settles the time away; the rest serves the running timer and the stored
 * last-play time.
 */
#include "game/progression/life_rules.h"

#include "game/data/currency.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

constexpr int secondsPerMinute = 60, minutesPerHour = 60, hoursPerDay = 24;
constexpr int storedMinutesPerLife = 3;

// Zero counts, so the last life returns as the countdown reaches 0; a full stock does not.
constexpr bool isPartStockOfWholeLives(int units)
{
    return units >= 0 && units < fullLifeStock && units % unitsPerLife == 0;
}

} // namespace

LifeRefill refillSince(const TimeParts& lastPlay, const TimeParts& now, int stock)
{
    const int missing = fullLifeStock - stock;
    if (missing <= 0) return {};
    const int elapsed = now.secondOfDay() - lastPlay.secondOfDay();
    // secondOfDay starts again at midnight, so elapsed has a meaning within one day alone.
    if (!now.isSameDay(lastPlay) || elapsed >= fullLifeStock) return {.amount = missing};

    const int earned = std::max(0, elapsed) / unitsPerLife * unitsPerLife;
    if (earned > 0 && elapsed >= missing) return {.amount = missing, .minutes = minutesFor(missing)};
    // Time beyond the whole lives shortens the countdown. With three lives missing and time for
    // one and a half, one is paid now and one and a half remain to wait.
    return {.amount = earned, .countdown = missing - elapsed, .minutes = minutesFor(earned)};
}

bool isRefillPoint(int countdown)
{
    return isPartStockOfWholeLives(countdown);
}

int minutesFor(int amount)
{
    return isPartStockOfWholeLives(amount) ? amount / unitsPerLife * storedMinutesPerLife : 0;
}

TimeParts plusMinutes(TimeParts time, int minutes)
{
    time.minute += minutes;
    // The hour needs the carry before the minutes are cut: 23:59 plus 3 makes minute 62, then
    // 0:02.
    time.hour = (time.hour + time.minute / minutesPerHour) % hoursPerDay;
    time.minute %= minutesPerHour;
    return time;
}

std::string countdownText(int seconds)
{
    if (seconds <= secondsPerMinute) return " " + std::to_string(seconds);
    return std::to_string(seconds / secondsPerMinute) + ":" + std::to_string(seconds % secondsPerMinute);
}

} // namespace tessaloom::game
