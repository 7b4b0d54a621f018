#pragma once

#include <cstdint>
#include <iterator>

namespace tessaloom::game {

/// The game's source of chance. A seed gives the same draws on every machine, which the standard distributions do not.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}
    /// A copy would repeat the draws of its original.
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    /// From 0 to count - 1, each equally likely; 0 when there is nothing to choose from.
    int below(int count);
    /// From low to high, both included.
    int between(int low, int high) { return low + below(high - low + 1); }
    /// One member of a list that is not empty.
    auto pick(const auto& list) { return *std::next(std::begin(list), below(static_cast<int>(std::size(list)))); }

private:
    std::uint64_t _state;
};

} // namespace tessaloom::game
