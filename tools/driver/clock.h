#pragma once

#include <cstdint>
#include <string>

namespace tessaloom::driver {

/// Whether a text is "YYYY-MM-DD hh:mm:ss" and names a moment that the calendar has.
bool isTime(const std::string& text);
/// The time that many seconds later, on a calendar with no zones or summer time.
std::string timeAfter(const std::string& time, std::int64_t seconds);

} // namespace tessaloom::driver
