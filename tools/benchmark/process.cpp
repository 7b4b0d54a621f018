/*
 * Reads times and memory of a running process from Linux, by its number, and offers the clock and
 * percentile that the measurements share. Figures that cannot be read end in an exception rather
 * than in a zero.
 */
#include "benchmark/process.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tessaloom::benchmark {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

double statusMiB(int process, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    // The field comes with its colon, and stod skips the blanks and stops at the unit. The kernel
    // counts in kB, so 2048 becomes 2 MiB.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("a measured program has ended early");
}

} // namespace

double millisecondsSince(Clock::time_point start)
{
    return Milliseconds(Clock::now() - start).count();
}

double processorMilliseconds(int process)
{
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
        throw std::runtime_error("cannot read a program's processor time");
    return Milliseconds(std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec)).count();
}

double residentMiB(int process)
{
    return statusMiB(process, "VmRSS:");
}

double peakResidentMiB(int process)
{
    return statusMiB(process, "VmHWM:");
}

double percentile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    // The nearest rank, with no mean of neighbours: for ten values and a share of 0.5 it is the
    // fifth, at index 4. An empty list makes the index wrap round, and at throws.
    return values.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1);
}

} // namespace tessaloom::benchmark
