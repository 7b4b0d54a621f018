/*
 * Covers the daily missions and what a new day brings: claiming a reward, claiming again after a
 * lost request, the bonus and the renewal of the missions. putMissions() fills the store with
 * three missions in different states, which most of the tests start from. They then compare three
 * places: the screen, the local store and the account on the server. Days pass by restarting the
 * game at a later date.
 */
#include "support/prepared_player.h"

#include <gmock/gmock.h>

#include <set>

namespace tessaloom::test {
namespace {

/// A claimed mission, one that is a step short, and one that has passed its target.
void putMissions(platform::KeyValueStore& store)
{
    const struct {
        double active, type, target, progress;
        const char* currency;
        double reward;
    } slots[] = {{0, 2, 5, 5, "Gold", 25}, {1, 6, 4, 3, "Gold", 20}, {1, 4, 4, 7, "Gem", 12}};
    // The slot is a digit appended to each key, so the first mission is stored under
    // "isMissionNum1" and so on. It is raised at the end of the loop, after the lambda has copied
    // it.
    for (char slot = '1'; const auto& mission : slots) {
        const auto key = [slot](std::string name) { return name + slot; };
        store.put(key("isMissionNum"), mission.active);
        store.put(key("missionTypeNum"), mission.type);
        store.put(key("missionEndNum"), mission.target);
        store.put(key("missionProgressNum"), mission.progress);
        store.put(key("missionRewardTyp"), std::string(mission.currency));
        store.put(key("missionRewardNum"), mission.reward);
        ++slot;
    }
}

TEST(Missions, OnlyAFinishedMissionCanBeClaimed)
{
    PreparedPlayer player({.store = putMissions});
    // The third mission is ready to be claimed, so the ring in the lobby has left frame 1 before
    // the page is even opened.
    EXPECT_GT(player.frame("mc_mission.mc_missionring"), 1);
    player.openMenu("mc_mission");
    EXPECT_TRUE(player.sees(inMenu("mc_missionclip1.mc_endtext")));
    EXPECT_FALSE(player.sees(inMenu("mc_missionclip1.btn_receive")));
    EXPECT_FALSE(player.sees(inMenu("mc_missionclip2.btn_receive")));
    EXPECT_EQ(player.text(inMenu("mc_missionclip3.txt_name")), "Cross skill attack");
    // The progress is shown as counted, 7, and not held at the target of 4.
    EXPECT_EQ(player.text(inMenu("mc_missionclip3.txt_progress")), "7");

    player.press(inMenu("mc_missionclip3.btn_receive"));
    player.waitFor("mc_message", "미션보상받기");
    EXPECT_EQ(player.text("mc_message.txt_missionrewardtext"), "Gem 12earned!");
    // The mission is closed and the account credited while the message is still up; the lobby's
    // own total is checked after it has been dismissed.
    EXPECT_EQ(player.storedNumber("isMissionNum3"), 0);
    EXPECT_EQ(player.accountNumber("tqJewelNum"), 12);

    player.back();
    EXPECT_EQ(player.dialogPage(), "");
    EXPECT_TRUE(player.sees(inMenu("mc_missionclip3.mc_endtext")));
    EXPECT_EQ(player.text("txt_gem"), "12");
    // Mission 2 is still open, but at 3 of 4 it is no reason for the ring to show.
    EXPECT_EQ(player.frame("mc_mission.mc_missionring"), 1);
}

TEST(Missions, AClaimThatNeverReachedTheServerCanBeMadeAgain)
{
    PreparedPlayer player({.store = putMissions});
    // With the payment blocked the claim stays on its waiting page. The mission must not be stored
    // as claimed at this point, or the restart below would find it closed and the reward would be
    // lost.
    player.replies().block("Jewel_Proc1");
    player.openMenu("mc_mission");
    player.press(inMenu("mc_missionclip3.btn_receive"));
    player.tick(30);
    EXPECT_EQ(player.dialogPage(), "미션보상받는중");

    player.restart();
    player.enterLobby();
    player.openMenu("mc_mission");
    EXPECT_TRUE(player.sees(inMenu("mc_missionclip3.btn_receive")));
}

TEST(DayChange, EachNewDayGrantsTheBonusThatItShowsAndRenewsTheMissions)
{
    // Frames up to this one stand for an item, and the item's number is the frame minus one: frame
    // 2 is item 1 and frame 9 is item 8.
    constexpr int lastItemFrame = 9;
    PreparedPlayer player({.store = putMissions});
    // One sum over the three currencies, so the bonus can be checked without knowing which of them
    // it was paid in.
    const auto serverWealth = [&] {
        return player.accountNumber("tqGoldNum") + player.accountNumber("tqJewelNum") +
               player.accountNumber("tqZizodNum");
    };
    std::set<bool> kindsSeen;
    for (int day = 1; day <= 6; ++day) {
        // Taken before the restart, because the bonus is already paid when its message is read.
        const int wealth = serverWealth();
        // The items go back to 0 so that a granted one reads exactly 1, and the count of 10 shows
        // whether the new day resets it.
        player.editStore([](platform::KeyValueStore& store) {
            store.put("isRewardVideoNum", 10.0);
            for (int item = 1; item <= 8; ++item) store.put("tqGameItemNum" + std::to_string(item), 0.0);
        });
        // A fixed seed for each day makes the bonus repeatable. The six seeds together have to
        // yield both an item and a currency, which is checked after the loop.
        player.options().seed = day;
        player.restartAt("2025-04-0" + std::to_string(day) + " 08:00:00");
        player.waitFor("mc_message", "데일리보너스");

        const int frame = player.frame("mc_message.mc_dairybonusclip");
        kindsSeen.insert(frame <= lastItemFrame);
        if (frame <= lastItemFrame)
            EXPECT_EQ(player.storedNumber("tqGameItemNum" + std::to_string(frame - 1)), 1);
        else
            EXPECT_EQ(player.text("mc_message.mc_dairybonusclip"), std::to_string(serverWealth() - wealth));
        // Year, month and day are joined without padding: 1 April 2025 is stored as "202541".
        EXPECT_EQ(player.stored("isTqGetMdData").text(), "20254" + std::to_string(day));
        EXPECT_EQ(player.storedNumber("tqIsDairyBonus"), 0);
        EXPECT_EQ(player.storedNumber("isRewardVideoNum"), 0);
        // Slot 1 began as claimed and slot 3 with a progress of 7, so on the first day these two
        // lines show that the missions were drawn anew.
        EXPECT_EQ(player.storedNumber("isMissionNum1"), 1);
        EXPECT_EQ(player.storedNumber("missionProgressNum3"), 0);
    }
    EXPECT_EQ(kindsSeen.size(), 2U);

    // A restart on the same day shows no bonus and leaves the count alone.
    player.setStored("isRewardVideoNum", 4);
    player.restart();
    player.enterLobby();
    EXPECT_EQ(player.dialogPage(), "");
    EXPECT_EQ(player.storedNumber("isRewardVideoNum"), 4);
}

TEST(DayChange, BeforeTheTutorialsEndThereAreMissionsButNoBonus)
{
    PreparedPlayer player;
    player.setStored("istqGameTutorial", 0);
    player.restartAt("2025-04-01 08:00:00");
    player.waitFor(".", "ready");
    EXPECT_EQ(player.dialogPage(), "");
    // The stored day is still 10 March, so the first of April is not marked as done while the
    // missions are drawn all the same.
    EXPECT_EQ(player.stored("isTqGetMdData").text(), "2025310");
    EXPECT_EQ(player.storedNumber("isMissionNum2"), 1);
}

} // namespace
} // namespace tessaloom::test
