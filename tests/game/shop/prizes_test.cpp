/*
 * Rolls the prize draw many times and compares how often each prize turns up with odds worked out
 * from the rules. A helper turns each prize into a text key and sums its share of the rolls. One
 * test checks those shares for a player without skills, under both payments; the other ignores the
 * shares and checks which fire skills can be won at all.
 */
#include "game/shop/prizes.h"

#include <gtest/gtest.h>

#include <map>

namespace tessaloom::game {
namespace {

/// How often each prize comes up, as "Gold 30" or a skill's code and level.
std::map<std::string, double> oddsOf(Currency paidWith, const Skills& skills)
{
    constexpr int rolls = 100'000;
    // The fixed seed repeats the same draws on each run, so the tolerance below can't be missed by
    // chance from one run to the next.
    Random random(7);
    std::map<std::string, double> odds;
    for (int roll = 0; roll < rolls; ++roll) {
        const Prize prize = rollPrize(paidWith, skills, random);
        if (const auto* won = std::get_if<SkillPrize>(&prize))
            odds[won->skill.code() + " " + std::to_string(won->level)] += 1.0 / rolls;
        if (const auto* won = std::get_if<CurrencyPrize>(&prize))
            odds[std::string(wordOf(won->currency)) + " " + std::to_string(won->amount)] += 1.0 / rolls;
    }
    return odds;
}

TEST(Prizes, ANewPlayersOddsFollowThePayment)
{
    // Training takes 0.3 * 0.8 / 8 = 0.03 for each skill; the six that can be trained use 0.18,
    // and the other 0.12 falls through to the richest currency prize.
    const double training = 0.3 * 0.8 / 8, failedTraining = 0.3 - 6 * training;
    for (const bool isGold : {true, false}) {
        const double common = 0.49 / (isGold ? 60 : 40), rare = 0.21 / (isGold ? 40 : 20);
        // For gold this is 0.7 - 0.049 - 0.0105 = 0.6405, which the next lines split 0.1, 0.3 and
        // 0.6 over the three sizes of currency prize.
        const double blank = 0.7 - 6 * common - 2 * rare;
        const double richest = failedTraining + blank * (isGold ? 0.1 : 1);
        const double middling = isGold ? blank * 0.3 : 0, poorest = isGold ? blank * 0.6 : 0;
        const std::pair<std::string, double> expected[] = {
            {"TQSSKILLF0001 2", training}, {"TQSSKILLDS0001 1", common}, {"TQSSKILLPS0001 1", rare},
            {"Gold 100", richest * 0.6},   {"Gold 50", middling * 0.6},  {"Gold 30", poorest * 0.6},
            {"Gem 10", richest * 0.4},     {"Gem 5", middling * 0.4},    {"Gem 3", poorest * 0.4}};
        auto odds = oddsOf(isGold ? Currency::Gold : Currency::Zizod, {});
        // A prize that never came up reads as 0 here and fails, since each expected chance is
        // above 0. The tolerance is a tenth of the chance itself, so rare prizes are held to a
        // narrower band.
        for (const auto& [prize, chance] : expected) EXPECT_NEAR(odds[prize], chance, chance * 0.1) << prize;
    }
}

TEST(Prizes, SkillsAreWonInOrderAndTheFirstThatCanGrowIsTrained)
{
    Skills skills;
    // Skills 1 to 3 are at the top level, learnable and locked, so training reaches skill 4 and
    // takes it from 9 to 10; skill 5 has to wait.
    skills.skillHaveArray.normal[Element::Fire] = {{10, skillLearnable, skillLocked, 9, 3}};
    skills.skillHaveArray.special[Element::Fire] = {{10, 4}};
    std::vector<std::string> firePrizes;
    // The map iterates in key order, so the expected list is sorted by text: "F0004" comes before
    // "FS0002" because '0' sorts before 'S'.
    for (const auto& [prize, chance] : oddsOf(Currency::Zizod, skills))
        if (prize.starts_with("TQSSKILLF")) firePrizes.push_back(prize);
    EXPECT_EQ(firePrizes, (std::vector<std::string>{"TQSSKILLF0004 10", "TQSSKILLFS0002 5", "TQSSKILLFS0003 1"}));
}

} // namespace
} // namespace tessaloom::game
