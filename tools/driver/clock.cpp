/*
 * Checks and shifts time texts by turning them into seconds since the epoch and back, in UTC
 * throughout.
 */
#include "driver/clock.h"

#include <array>
#include <ctime>

namespace tessaloom::driver {

bool isTime(const std::string& text)
{
    // Whatever is malformed or out of range comes back changed.
    return text.size() == sizeof "YYYY-MM-DD hh:mm:ss" - 1 && timeAfter(text, 0) == text;
}

std::string timeAfter(const std::string& time, std::int64_t seconds)
{
    constexpr const char* format = "%Y-%m-%d %H:%M:%S";
    std::tm parts{};
    ::strptime(time.c_str(), format, &parts);
    // timegm carries days that a month lacks into the next: "2025-02-30 12:00:00" returns as 2
    // March, which is how isTime() notices it.
    const std::time_t later = ::timegm(&parts) + seconds;
    ::gmtime_r(&later, &parts);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, &parts)};
}

} // namespace tessaloom::driver
