#pragma once

#include "platform/network.h"

#include <chrono>
#include <thread>

namespace tessaloom::test {

/// Delivers a network's replies until a condition holds. The limit only keeps a broken test from hanging.
template <typename Condition>
bool deliverUntil(platform::Network& network, Condition isDone)
{
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 60s;
    for (network.deliver(); !isDone(); network.deliver()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace tessaloom::test
