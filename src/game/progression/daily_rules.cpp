/*
 * Holds the odds of the daily bonus, picks a row by roll and makes the key by which dayCheck tells
 * days apart.
 */
#include "game/progression/daily_rules.h"

#include <numeric>

namespace tessaloom::game {
namespace {

constexpr DailyBonus bonuses[] = {
    {2, 5, Item::DoubleExp},
    {3, 5, Item::Vital},
    {4, 5, Item::ActionPoints},
    {5, 5, Item::Revival},
    {6, 5, Item::Attack},
    {7, 5, Item::CompleteDefence},
    {8, 5, Item::RandomSpecialSkill},
    {9, 5, Item::ExtraResets},
    {10, 30, Currency::Gold, 50},
    {11, 10, Currency::Gold, 70},
    {12, 5, Currency::Gold, 80},
    {13, 3, Currency::Gold, 100},
    {14, 2, Currency::Gem, 3},
    {15, 2, Currency::Gem, 5},
    {16, 1, Currency::Gem, 7},
    {17, 1, Currency::Gem, 10},
    {18, 2, Currency::Zizod, 3},
    {19, 2, Currency::Zizod, 5},
    {20, 1, Currency::Zizod, 7},
    {21, 1, Currency::Zizod, 10},
};

// Chances that add up to the highest roll keep dailyBonusOf inside the table.
static_assert(std::accumulate(std::begin(bonuses), std::end(bonuses), 0,
                              [](int sum, const DailyBonus& bonus) { return sum + bonus.chance; }) == highestBonusRoll);

} // namespace

std::string dayKey(const TimeParts& time)
{
    return std::to_string(time.year) + std::to_string(time.month) + std::to_string(time.day);
}

std::span<const DailyBonus> dailyBonuses()
{
    return bonuses;
}

// Takes each row's chance off the roll until the rest fits. Roll 43 loses 40 over the first eight
// rows, and the remaining 3 falls in the row of 50 gold. A roll above 100 would run past the end.
const DailyBonus& dailyBonusOf(int roll)
{
    const DailyBonus* bonus = bonuses;
    while (roll > bonus->chance) roll -= bonus++->chance;
    return *bonus;
}

} // namespace tessaloom::game
