/*
 * Claims the gems that a skill earns by being used often, and checks that each milestone is paid
 * once. The prepared player has use counts on and just below the limits, and the tests press the
 * receive buttons while the server's replies come at once, are refused or arrive late. The reached
 * milestone in the store is the record that tells whether a claim counted.
 */
#include "game/skills/fixtures.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

const std::string receiveButtons = "mc_askillclip.btn_receive";

// Buttons appear at 100, 500 and 1000 uses, stored as "1", "5" and "10". Skill 1 has 1200 uses and
// nothing claimed, skills 2 and 3 are one use short at 99 and 499, skill 4 stands exactly at 1000
// with "5" claimed, and skill 5 has claimed them all. That leaves the buttons of skills 1 and 4.
// The gold and gems pay for one training.
Preparation veteran()
{
    return withSkills(60,
                      {{"fireNormalSkillHaveArray", {"1", "1", "1", "1", "1", "99", "0"}},
                       {"fireNormalSkillUsedArray", {"1200", "99", "499", "1000", "5000", "0", "0"}},
                       {"fireNormalSkillReceiveArray", {"0", "0", "1", "5", "10", "0", "0"}},
                       {"fireSpecialSkillHaveArray", {"0", "2", "0", "0", "0"}},
                       {"fireSpecialSkillUsedArray", {"0", "100", "0", "0", "0"}}},
                      {.gold = 400, .gems = 30});
}

// Leaves the element's page and returns, which builds its buttons anew.
void turnAwayAndBack(Player& player)
{
    player.press(inMenu("mc_as2"));
    player.press(inMenu("mc_as1"));
}

std::string firstMilestone(const Player& player)
{
    return player.storedList("fireNormalSkillReceiveArray").at(0);
}

TEST(UseRewards, PaysEachReachedMilestoneOnceAndOneAtATime)
{
    PreparedPlayer player(veteran());
    player.openMenu("mc_btn_achievement");
    EXPECT_EQ(visibleOf(player, receiveButtons, 7), "14");
    EXPECT_EQ(visibleOf(player, "mc_askillclip.btn_sreceive", 5), "2");
    EXPECT_EQ(player.text(inMenu("mc_askillclip.txt_num6")), "0");
    EXPECT_EQ(player.text(inMenu("mc_askillclip.txt_num7")), "");
    EXPECT_EQ(player.text(inMenu(receiveButtons + "1")), "OK");

    for (const char* milestone : {"1", "5", "10"}) {
        player.press(inMenu(receiveButtons + "1"));
        player.answer("업적보상", "btn_yes18");
        EXPECT_EQ(firstMilestone(player), milestone);
        // The button stays away after a claim even if the next milestone is already reached, until
        // the page is shown again.
        EXPECT_EQ(visibleOf(player, receiveButtons, 7), "4");
        turnAwayAndBack(player);
    }
    EXPECT_EQ(visibleOf(player, receiveButtons, 7), "4");
    EXPECT_EQ(player.requests("Jewel_Proc1").at(0)["ex"], "achievementsgemadd");
    EXPECT_EQ(player.text("txt_gem"), "120");
    EXPECT_EQ(player.accountNumber("tqJewelNum"), 120);
}

TEST(UseRewards, AFailedClaimSpendsNothingAndCanBeMadeAgainAfterARestart)
{
    PreparedPlayer player(veteran());
    player.replies().refuse("Jewel_Proc1");
    player.openMenu("mc_btn_achievement");
    player.press(inMenu(receiveButtons + "1"));
    player.tick(30);
    EXPECT_EQ(player.dialogPage(), "");
    player.back();
    player.openMenu("mc_btn_achievement");
    // Reopening the page doesn't bring the refused claim back; it takes the restart below, which
    // reads the unchanged store.
    EXPECT_EQ(visibleOf(player, receiveButtons, 7), "4");

    player.restart();
    EXPECT_EQ(firstMilestone(player), "0");
    player.enterLobby();
    player.openMenu("mc_btn_achievement");
    EXPECT_EQ(visibleOf(player, receiveButtons, 7), "14");
}

TEST(UseRewards, ALateReplyIsRecordedAtOnceButLetsAPaymentFinishBeforeItIsAnnounced)
{
    PreparedPlayer player(veteran());
    // Holds all replies, so the claim is still open when the training is paid for.
    player.replies().hold();
    player.openMenu("mc_btn_achievement");
    player.press(inMenu(receiveButtons + "1"));
    player.openMenu("mc_btn_skill");
    player.press(inMenu("btn_blank_normal1"));
    player.press(inMenu("mc_skillbuttonclip"));
    player.answer("스킬수련", "btn_yes11_1");
    player.tick();

    // Frees the claim's reply alone; the payments for the training stay held.
    player.replies().release("Jewel_Proc1");
    player.tick(30);
    EXPECT_EQ(firstMilestone(player), "1");
    EXPECT_EQ(player.dialogPage(), "스킬수련중");

    player.replies().release();
    player.answer("스킬수련완료", "btn_yes12");
    // The reward waited behind the training's dialogs and is announced after them, once, as the
    // empty page below confirms.
    player.answer("업적보상", "btn_yes18");
    player.tick(30);
    EXPECT_EQ(player.dialogPage(), "");
}

} // namespace
} // namespace tessaloom::test
