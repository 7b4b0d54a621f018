#pragma once

#include <chrono>
#include <vector>

namespace tessaloom::benchmark {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start);
/// What all threads of a process have used so far.
double processorMilliseconds(int process);
double residentMiB(int process);
double peakResidentMiB(int process);

/// The value that this share of the values does not exceed.
double percentile(std::vector<double> values, double share);

} // namespace tessaloom::benchmark
