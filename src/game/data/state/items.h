#pragma once

#include "game/data/item.h"

namespace tessaloom::game {

/// How many of each battle item the player holds.
struct Items {
    Numbered<int, itemCount> tqGameItemNum;

    constexpr int& operator[](Item item) { return tqGameItemNum[item]; }
    constexpr int operator[](Item item) const { return tqGameItemNum[item]; }

    bool operator==(const Items&) const = default;
};

} // namespace tessaloom::game
