#pragma once

#include <string>
#include <string_view>

namespace tessaloom::game {

/// The parts of a time text, "YYYY-MM-DD hh:mm:ss".
struct TimeParts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    constexpr bool isSameDay(const TimeParts& other) const
    {
        return year == other.year && month == other.month && day == other.day;
    }
    constexpr int secondOfDay() const { return (hour * 60 + minute) * 60 + second; }

    bool operator==(const TimeParts&) const = default;
};

/// Reads the parts at their fixed places; one that is missing or no number is 0.
TimeParts splitTime(std::string_view text);
/// The time text of the parts, padded with zeros.
std::string joinTime(const TimeParts& parts);
/// Whether a text has digits at all the places of a time text, and nothing after them.
bool isTimeText(std::string_view text);

} // namespace tessaloom::game
