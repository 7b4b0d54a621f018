/*
 * Follows a new player from the intro to an account and through a second start, then checks that a
 * returning player's totals reach the lobby. The first test uses a plain Player, which has no
 * account yet, and the second a prepared one.
 */
#include "support/prepared_player.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

TEST(FirstStart, TheIntroMakesAnAccountAndTheNextStartSkipsIt)
{
    Player player({.language = "fr"});
    player.waitFor("mc_inittutorial.btn_ok");
    EXPECT_EQ(player.frame("mc_inittutorial.mc_intro.mc_languagetext"), 2);
    player.press("mc_inittutorial.btn_ok");
    player.waitFor(".", "ready");
    // An assertion, because the next line reads the first request and needs it to exist.
    ASSERT_EQ(player.requests("/tessaloom/make_id/").size(), 1U);
    EXPECT_EQ(player.requests("/tessaloom/make_id/")[0]["language"], "fr");
    EXPECT_TRUE(player.stored("tqMySkey").isNull());
    const int account = player.storedNumber("tqMyGameNum");

    player.restart();
    player.waitFor(".", "ready");
    // Still one request in total: the second start found the stored account and asked for no
    // other.
    EXPECT_EQ(player.requests("/tessaloom/make_id/").size(), 1U);
    EXPECT_EQ(player.storedNumber("tqMyGameNum"), account);
}

TEST(FirstStart, AReturningPlayerFindsTheirTotalsInTheLobby)
{
    PreparedPlayer player({.gold = 120, .gems = 7, .zizod = 3});
    EXPECT_EQ(player.text("txt_gold"), "120");
    EXPECT_EQ(player.text("txt_gem"), "7");
    EXPECT_EQ(player.text("txt_zizod"), "3");
}

} // namespace
} // namespace tessaloom::test
