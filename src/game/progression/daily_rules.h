#pragma once

#include "game/data/currency.h"
#include "game/data/item.h"
#include "game/data/time_text.h"

#include <span>
#include <string>
#include <variant>

namespace tessaloom::game {

/// The stored name of a day: year, month and day in a row, with no leading zeros.
std::string dayKey(const TimeParts& time);

/// One outcome of the daily roll.
struct DailyBonus {
    int frame;  ///< of `mc_dairybonusclip`
    int chance; ///< in hundredths
    std::variant<Item, Currency> prize;
    int amount = 1;
};

inline constexpr int highestBonusRoll = 100;

std::span<const DailyBonus> dailyBonuses();
/// The outcome of a roll from 1 to 100.
const DailyBonus& dailyBonusOf(int roll);

} // namespace tessaloom::game
