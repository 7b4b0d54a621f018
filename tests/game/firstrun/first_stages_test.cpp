/*
 * Plays from an empty device through the tutorial and five more battles, then restarts to see that
 * progress was kept. findWayToLobby does the playing after each start, so wins are read from the
 * account, not assumed.
 */
#include "support/prepared_player.h"
#include "support/way_on.h"

#include <gtest/gtest.h>

namespace tessaloom::test {
namespace {

TEST(FirstStages, AnEmptyDeviceIsPlayedThroughTheTutorialAndOnUntilItsLivesAreSpent)
{
    constexpr int lives = 5;
    Player player;
    findWayToLobby(player);
    for (int battle = 0; battle < lives; ++battle) {
        player.press("mc_currentarea.btn_blank");
        player.waitFor(inMenu("btn_start"));
        player.tick(10);
        player.press(inMenu("btn_start"));
        player.waitFor(".", "game");
        findWayToLobby(player);
    }
    const int wins = player.accountNumber("tqGameWinNum");
    EXPECT_GE(wins, 4);
    // The tutorial battle counts as a round but costs no life, hence one round more than lives.
    // The stage number starts at 1 and moves on only with a win.
    EXPECT_EQ(player.accountNumber("tqGameAroundNum"), lives + 1);
    EXPECT_EQ(player.accountNumber("tqGameStageNum"), wins + 1);
    EXPECT_EQ(player.requests("Life_Proc2").size(), lives);
    EXPECT_EQ(player.events(EventKind::Video).size(), 1U);
    EXPECT_GT(player.storedNumber("oldTqMyLevelNum"), 1);

    // The next start finds everything as it was left, and has nothing to tell again.
    const std::string gold = player.text("txt_gold");
    player.forgetEvents();
    player.restart();
    findWayToLobby(player);
    EXPECT_EQ(player.text("txt_gold"), gold);
    EXPECT_EQ(player.storedNumber("tqGameStageNum"), wins + 1);
    EXPECT_TRUE(player.requests("Result_Save").empty());
}

} // namespace
} // namespace tessaloom::test
