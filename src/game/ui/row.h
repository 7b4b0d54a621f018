#pragma once

#include <concepts>

namespace tessaloom::game {

/// The place of one of several things, counted from 0, that stand in a row centred on 0.
constexpr float inRow(std::integral auto index, std::integral auto count, float pitch)
{
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

} // namespace tessaloom::game
