/*
 * Tests the rules for lives, levels, daily bonus and missions as plain functions, without a
 * running game. Most tests are tables of inputs and expected results, placed on both sides of a
 * boundary. The mission draw is random, so it is repeated 200 times for each area with a fixed
 * seed, and the collected extremes are checked.
 */
#include "game/progression/daily_rules.h"
#include "game/progression/level_rules.h"
#include "game/progression/life_rules.h"
#include "game/progression/mission_rules.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace tessaloom::game {
namespace {

TEST(LifeRules, TimeAwayEarnsWholeLivesAndLeavesTheRestToTheCountdown)
{
    const struct {
        const char* now;
        int stock;
        // The first number is what is added to the stock, the second the seconds until it is full.
        // For 10:11:40 and a stock of 1200, 700 seconds have passed: 600 are granted and 3000 -
        // 1200 - 700 = 1100 remain. A stock that becomes full leaves 0: from 2350 just the missing
        // 650 are added. When the clock went back 100 seconds, the wait grows to 600 + 100 = 700.
        LifeRefill refill;
    } cases[] = {
        {"2015-03-07 10:11:40", 3000, {}},
        {"2015-03-07 10:01:40", 0, {0, 2900, 0}},
        {"2015-03-07 10:09:59", 1200, {0, 1201, 0}},
        {"2015-03-07 10:11:40", 1200, {600, 1100, 3}},
        {"2015-03-07 10:49:59", 0, {2400, 1, 12}},
        {"2015-03-07 10:11:40", 2400, {600, 0, 3}},
        {"2015-03-07 10:11:40", 2350, {650, 0, 0}},
        {"2015-03-07 10:05:00", 2900, {0, -200, 0}}, // nothing comes back before a whole life has grown
        {"2015-03-07 10:50:00", 1200, {1800, 0, 0}},
        {"2015-03-07 09:58:20", 2400, {0, 700, 0}}, // the clock went back
        {"2015-03-08 10:00:01", 600, {2400, 0, 0}},
    };
    for (const auto& [now, stock, refill] : cases)
        EXPECT_EQ(refillSince(splitTime("2015-03-07 10:00:00"), splitTime(now), stock), refill) << now << ", " << stock;
}

TEST(LifeRules, TheStoredTimeMovesWithinItsDate)
{
    EXPECT_EQ(joinTime(plusMinutes(splitTime("2015-03-07 09:55:41"), 12)), "2015-03-07 10:07:41");
    // Past midnight the time wraps round and the date stays, so the result lies before the time it
    // started from.
    EXPECT_EQ(joinTime(plusMinutes(splitTime("2015-03-07 23:58:41"), 3)), "2015-03-07 00:01:41");
}

TEST(LifeRules, TheCountdownIsUnpadded)
{
    // Above 60 seconds the text is minutes and seconds without leading zeros, so 545 gives "9:5".
    // From 60 down it is the seconds alone behind a space.
    for (const auto& [seconds, text] : {std::pair{1800, "30:0"}, {545, "9:5"}, {61, "1:1"}, {60, " 60"}, {9, " 9"}})
        EXPECT_EQ(countdownText(seconds), text);
}

TEST(LevelRules, GoldResetsAndSkillsChangeAtTheirLevels)
{
    const struct {
        int level, gold, resets;
        std::size_t skills;
    } cases[] = {{2, 200, 3, 0},  {4, 200, 3, 1},  {10, 200, 3, 6}, {11, 250, 3, 0}, {20, 250, 3, 0}, {21, 300, 4, 0},
                 {40, 400, 4, 1}, {41, 500, 5, 0}, {55, 600, 5, 6}, {61, 700, 6, 1}, {64, 700, 6, 0}, {70, 700, 6, 0}};
    for (const auto& [level, gold, resets, skills] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(levelUpGold(level), gold);
        EXPECT_EQ(skillResetCount(level), resets);
        EXPECT_EQ(skillsUnlockedAt(level).size(), skills);
    }
    // The count alone would not tell which skill level 61 brings.
    EXPECT_EQ(skillsUnlockedAt(61).front(), (Skill{Element::Poison, SkillKind::Normal, 7}));
}

TEST(DailyRules, EachRollFallsInItsBand)
{
    // Up to roll 40 a frame spans five rolls: (6 - 1) / 5 + 2 = 3 and (40 - 1) / 5 + 2 = 9. Frame
    // 10 then spans 41 to 70, and the frames after it get narrower, down to frame 21 at roll 100.
    for (const auto& [roll, frame] : {std::pair{1, 2},
                                      {5, 2},
                                      {6, 3},
                                      {40, 9},
                                      {41, 10},
                                      {70, 10},
                                      {71, 11},
                                      {88, 13},
                                      {89, 14},
                                      {93, 16},
                                      {94, 17},
                                      {95, 18},
                                      {99, 20},
                                      {100, 21}})
        EXPECT_EQ(dailyBonusOf(roll).frame, frame) << roll;
}

TEST(MissionRules, DrawsThreeDifferentTypesWithTargetsAboveTheLowerBound)
{
    const struct {
        int area, leastVictories, mostVictories;
    } cases[] = {{1, 3, 4}, {2, 5, 8}, {10, 5, 8}, {11, 6, 10}, {16, 6, 10}};
    // A fixed seed keeps the draws the same in each run. The generator is shared by the areas, so
    // changing a row or the number of days also changes the draws after it.
    Random random(1);
    for (const auto& [area, least, most] : cases) {
        Missions missions;
        // The targets have to be set for the area before missions are drawn from them.
        missionTargetLevelSet(missions, area);
        std::map<MissionType, std::set<int>> targets;
        for (int day = 0; day < 200; ++day) {
            std::set<MissionType> types;
            for (const MissionSlot& mission : drawMissions(missions, random)) {
                types.insert(mission.missionTypeNum);
                targets[mission.missionTypeNum].insert(mission.missionEndNum);
            }
            // A type drawn twice on one day would leave fewer than three in the set.
            ASSERT_EQ(types.size(), 3U);
        }
        EXPECT_EQ(targets.size(), 7U);
        // The set is sorted, so its ends are the least and the most that were drawn. Both have to
        // turn up within the 200 days.
        EXPECT_EQ(*targets[MissionType::Victories].begin(), least) << area;
        EXPECT_EQ(*targets[MissionType::Victories].rbegin(), most) << area;
        EXPECT_THAT(targets[MissionType::Trainings], testing::ElementsAre(2));
    }
}

TEST(MissionRules, RewardsFollowTheTargetAndGoldPaysLessInTheMiddleSlot)
{
    using enum MissionType;
    const struct {
        MissionType type;
        int target, slot, reward;
    } cases[] = {{Victories, 4, 2, 12}, {Gems, 8, 1, 40}, {Trainings, 2, 3, 20}, {Gold, 53, 1, 1},
                 {Gold, 54, 3, 2},      {Gold, 80, 1, 3}, {Gold, 79, 2, 1},      {Gold, 80, 2, 2}};
    for (const auto& [type, target, slot, reward] : cases) EXPECT_EQ(missionReward(type, target, slot), reward);
}

TEST(MissionRules, ADefeatCountsForEverythingButVictories)
{
    // The counts all differ, so a type that reads the wrong one shows up in the list below. The
    // expected order is that of allMissionTypes.
    const BattleTally defeat{.gems = 2, .gold = 3, .crossAttacks = 4, .skeletonSoldiers = 5, .skeletonWarriors = 6};
    std::vector<int> counts;
    for (const MissionType type : allMissionTypes) counts.push_back(countedBy(type, defeat));
    EXPECT_THAT(counts, testing::ElementsAre(0, 2, 3, 4, 5, 6, 0));
    EXPECT_EQ(countedBy(MissionType::Victories, {.won = true}), 1);
}

} // namespace
} // namespace tessaloom::game
