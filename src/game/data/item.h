#pragma once

#include "game/data/numbered.h"

namespace tessaloom::game {

/// The battle items, bought in the shop and spent when a battle starts.
enum class Item {
    DoubleExp = 1,
    Vital,
    ActionPoints,
    Revival,
    Attack,
    CompleteDefence,
    RandomSpecialSkill,
    ExtraResets
};

inline constexpr int itemCount = 8;
inline constexpr auto allItems = enumerators<Item, itemCount>();

} // namespace tessaloom::game
