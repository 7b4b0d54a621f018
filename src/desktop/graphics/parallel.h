#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

namespace tessaloom::desktop {

/// How many threads share a job that a frame has to wait for.
inline int workerCount()
{
    constexpr unsigned most = 8;
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, most));
}

/// Calls `work` with each index below `count`, on this thread and a few others. What one of them throws is thrown on.
template <class Work>
void inParallel(int count, const Work& work, int mostThreads = workerCount())
{
    std::atomic<int> next = 0;
    const auto takeTurns = [&] {
        for (int index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::future<void>> helpers;
    for (int i = 1; i < std::min({count, mostThreads, workerCount()}); ++i)
        helpers.push_back(std::async(std::launch::async, takeTurns));
    takeTurns();
    for (std::future<void>& helper : helpers) helper.get();
}

} // namespace tessaloom::desktop
