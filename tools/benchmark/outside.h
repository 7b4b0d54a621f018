#pragma once

// What is measured from outside, on the very program that players run.

#include "benchmark/display.h"

namespace tessaloom::benchmark {

/// Medians of several starts. A first picture counts from the program's start until the display shows it.
struct Starts {
    double bareMs = 0, freshMs = 0, returningMs = 0;
    double barePeakMiB = 0;
    double texturedPeakMiB = 0; ///< tells what the graphics system takes for drawing anything at all
};

Starts measureStarts(const Display& display);
/// The percentage of a core that the game takes in the shop, once that has come to rest.
double measureIdle(const Display& display);

} // namespace tessaloom::benchmark
