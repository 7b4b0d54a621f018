/*
 * Follows lives from spending to refill, in the running game and across restarts. Lives are stored
 * as seconds of waiting, 600 for one and 3000 for the full five, so 2400 shows as 4. The tests
 * move time by ticks or by restarting at a set clock time, then compare the requests, the stored
 * stock and the countdown on the start button.
 */
#include "support/prepared_player.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Ticks in one second of game time.
constexpr int second = 30;

/// The life requests since the last look, each as its amount and its reason.
std::vector<std::string> lifeRequests(Player& player)
{
    std::vector<std::string> all;
    for (const Request& request : player.requests("Life_Proc")) all.push_back(request["le"] + " " + request["ex"]);
    // Forgets events of every sort, not just the life requests, so look at sounds or other
    // requests before calling this.
    player.forgetEvents();
    return all;
}

void openLoadout(PreparedPlayer& player)
{
    player.openMenu("mc_currentarea");
    player.tick(second);
}

TEST(Lives, ABattleStartsOnlyWithTheReplyAndItsLifeComesBackInTenMinutes)
{
    PreparedPlayer player;
    openLoadout(player);
    player.replies().hold("Life_Proc2");
    player.press(inMenu("btn_start"));
    player.waitFor("mc_message", "Vexmire준비");
    // The life is taken off the button and the countdown runs while the reply is still held back;
    // the battle itself has to wait for it.
    player.tick(second);
    EXPECT_EQ(player.text(inMenu("btn_start.txt_num")), "4");
    EXPECT_EQ(player.text(inMenu("btn_start.txt_lifetime")), "9:59");
    EXPECT_THAT(lifeRequests(player), ElementsAre("-600 lifeuse"));

    player.replies().release();
    player.tick();
    EXPECT_EQ(player.label("."), "game");
    EXPECT_EQ(player.dialogPage(), "");
    EXPECT_EQ(player.storedNumber("tqMyLifeNum"), 2400);

    // With the second before the reply this makes about 599 seconds, just short of the ten
    // minutes. The five that follow cross the mark.
    player.tick(598 * second);
    EXPECT_THAT(lifeRequests(player), IsEmpty());
    player.tick(5 * second);
    EXPECT_THAT(lifeRequests(player), ElementsAre("600 timerlifeadd"));
    EXPECT_EQ(player.storedNumber("tqMyLifeNum"), 3000);
}

TEST(Lives, RestartsNeverCountTheTimeWaitedTwice)
{
    PreparedPlayer player({.life = 0});
    const auto stockAfterRestartAt = [&](const std::string& time) {
        player.restartAt("2025-03-10 " + time);
        player.enterLobby();
        return player.accountNumber("myTqLifeNum");
    };
    EXPECT_EQ(stockAfterRestartAt("12:09:00"), 0);
    EXPECT_EQ(stockAfterRestartAt("12:10:05"), 600);
    // At 12:10:05 a life was granted. 12:18:30 is 18 minutes after noon, but ten of them are
    // spent, so nothing is added until 12:20.
    EXPECT_EQ(stockAfterRestartAt("12:18:30"), 600);
    EXPECT_EQ(stockAfterRestartAt("12:20:10"), 1200);
    // Two ten-minute marks, 12:30 and 12:40, have passed since the last start: 1200 + 2 * 600 =
    // 2400.
    EXPECT_EQ(stockAfterRestartAt("12:40:30"), 2400);

    openLoadout(player);
    EXPECT_EQ(player.text(inMenu("btn_start.txt_num")), "4");
    // Less than ten minutes were left for the fifth life. It fills the stock, so the countdown
    // disappears.
    player.tick(600 * second);
    EXPECT_EQ(player.text(inMenu("btn_start.txt_num")), "5");
    EXPECT_EQ(player.text(inMenu("btn_start.txt_lifetime")), "");
    EXPECT_EQ(player.accountNumber("myTqLifeNum"), 3000);
}

TEST(Lives, ACountdownThatRunsOutGrantsItsLastLifeOnce)
{
    PreparedPlayer player({.life = 600});
    player.forgetEvents();
    player.replies().block("Life_Proc1");
    // 39 minutes and 50 seconds hold three whole lives, 1800, granted at the start. The fourth is
    // due ten seconds later, within the 20 that are played, and may be asked for once although no
    // reply arrives.
    player.restartAt("2025-03-10 12:39:50");
    player.tick(20 * second);
    EXPECT_THAT(lifeRequests(player), ElementsAre("1800 initlifeadd", "600 timerlifeadd"));
}

TEST(Lives, ARefillCostsTenZizod)
{
    for (const int zizod : {9, 10}) {
        PreparedPlayer player({.zizod = zizod, .life = 0});
        openLoadout(player);
        player.press(inMenu("btn_start"));
        player.answer("라이프부족", "btn_yes20");
        // With 9 zizod the purchase is refused before anything is sent; with 10 it starts and uses
        // them up.
        EXPECT_EQ(player.dialogPage(), zizod == 10 ? "라이프구매중" : "드림부족");
        player.tick(2 * second);
        if (zizod < 10) {
            EXPECT_THAT(player.requests(), IsEmpty());
            continue;
        }
        // The refill adds the full 3000 in one request, so five lives are back and no countdown is
        // left.
        EXPECT_THAT(lifeRequests(player), ElementsAre("3000 lifeadd"));
        EXPECT_EQ(player.dialogPage(), "");
        EXPECT_EQ(player.text(inMenu("btn_start.txt_num")), "5");
        EXPECT_EQ(player.text(inMenu("btn_start.txt_lifetime")), "");
        EXPECT_EQ(player.text("txt_zizod"), "0");
        EXPECT_EQ(player.accountNumber("tqZizodNum"), 0);
    }
}

} // namespace
} // namespace tessaloom::test
