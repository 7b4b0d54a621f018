#pragma once

#include "game/data/numbered.h"

#include <string_view>

namespace tessaloom::game {

/// The four totals that the game server keeps for an account.
enum class Currency { Zizod = 1, Gold, Gem, Life };

inline constexpr int currencyCount = 4;
inline constexpr auto allCurrencies = enumerators<Currency, currencyCount>();

/// Life is held in seconds of refill time: a battle costs one life, and a full stock is five.
inline constexpr int unitsPerLife = 600;
inline constexpr int fullLifeStock = 5 * unitsPerLife;

/// No total or count taken from outside lies further from zero than this, so adding two of them cannot overflow.
inline constexpr int largestAmount = 1'000'000'000;

/// "Zizod", "Gold", "Gem" or "Life".
constexpr std::string_view wordOf(Currency currency)
{
    return Numbered<std::string_view, currencyCount>{"Zizod", "Gold", "Gem", "Life"}[currency];
}

} // namespace tessaloom::game
