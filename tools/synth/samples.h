#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace tessaloom::synth {

constexpr int sampleRate = 44100;

/// Mono audio in which 1 is full scale.
using Samples = std::vector<double>;

/// Converts a duration to the nearest whole number of samples.
inline std::size_t sampleCount(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

} // namespace tessaloom::synth
