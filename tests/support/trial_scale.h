#pragma once

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace tessaloom::test {

/// How many times longer than its short form a seeded trial runs: TESSALOOM_TRIAL_SCALE, or 1 when that is not set.
inline int trialScale()
{
    const char* setting = std::getenv("TESSALOOM_TRIAL_SCALE");
    const std::string_view digits = setting && *setting ? setting : "1";
    const char* last = digits.data() + digits.size();
    int scale = 0;
    if (std::from_chars(digits.data(), last, scale).ptr != last || scale < 1)
        throw std::runtime_error("TESSALOOM_TRIAL_SCALE must be a whole number from 1");
    return scale;
}

} // namespace tessaloom::test
