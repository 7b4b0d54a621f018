/*
 * Converts between a fixed-width time text and its six numbers. One table of places drives
 * reading, writing and checking, so the three agree on the layout.
 */
#include "game/data/time_text.h"

#include "game/data/whole_number.h"

#include <algorithm>

namespace tessaloom::game {

namespace {

constexpr std::string_view zeroTime = "0000-00-00 00:00:00";

/// Where a part stands in a time text.
struct Place {
    int TimeParts::*part;
    std::size_t start, length;
};

constexpr Place places[] = {
    {&TimeParts::year, 0, 4},  {&TimeParts::month, 5, 2},   {&TimeParts::day, 8, 2},
    {&TimeParts::hour, 11, 2}, {&TimeParts::minute, 14, 2}, {&TimeParts::second, 17, 2},
};

std::optional<int> read(std::string_view text, const Place& place)
{
    // substr throws when the start lies beyond the end, so a short text is turned away first.
    if (text.size() <= place.start) return std::nullopt;
    return parseDigits(text.substr(place.start, place.length));
}

} // namespace

TimeParts splitTime(std::string_view text)
{
    TimeParts parts;
    for (const Place& place : places) parts.*place.part = read(text, place).value_or(0);
    return parts;
}

std::string joinTime(const TimeParts& parts)
{
    std::string text(zeroTime);
    for (const Place& place : places) {
        int rest = parts.*place.part;
        // Writes from the last digit backwards over the zeros: month 7 becomes "07". Digits beyond
        // the part's width are dropped, and a negative part stays zeros.
        for (std::size_t digit = place.length; digit > 0 && rest > 0; --digit, rest /= 10)
            text[place.start + digit - 1] = static_cast<char>('0' + rest % 10);
    }
    return text;
}

bool isTimeText(std::string_view text)
{
    // The equal length rules out a last part cut short, which read alone would accept.
    return text.size() == zeroTime.size() &&
           std::ranges::all_of(places, [&](const Place& place) { return read(text, place).has_value(); });
}

} // namespace tessaloom::game
