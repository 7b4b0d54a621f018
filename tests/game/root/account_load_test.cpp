/*
 * Covers what a start does with the account record: unusable replies, impossible totals, a damaged
 * local store, a newer version and a refused new account, and then the popup for leaving the game.
 * The tests set up the account, alter the server's replies or the store, and restart. What was
 * merged is then read from the store, the account or the screen.
 */
#include "support/prepared_player.h"

#include <gmock/gmock.h>

#include <fstream>

namespace tessaloom::test {
namespace {

using testing::ElementsAre;

/// Rewrites one field of every reply to a path.
void rewriteField(Player& player, std::string path, const std::string& field, const std::string& value)
{
    // The lambda copies the field and the value because it runs on later replies, after this
    // function has returned.
    player.replies().rewrite(std::move(path), [=](std::string body) {
        // Skips the name, its two quotes and the colon, hence the 3. The field has to be in the
        // body, and its old value may hold no comma or brace, since the first of these ends the
        // replaced part. The new value goes in as it is, so a string brings its own quotes.
        const std::size_t start = body.find('"' + field + "\":") + field.size() + 3;
        return body.replace(start, body.find_first_of(",}", start) - start, value);
    });
}

TEST(AccountLoad, AnUnusableRecordMergesNothingAndTheGameStaysOnItsBootStep)
{
    PreparedPlayer player({.gold = 5});
    // The account now has more gold than the store, so a record that was merged in spite of its
    // fault would change the stored 5.
    player.giveGold(100);
    // One fault in each: a reported error, numbers out of range such as area 17, values of the
    // wrong type, an empty time, and a brace that breaks the JSON.
    const std::pair<std::string, std::string> faults[] = {
        {"result", "\"error\""}, {"tqGameAreaNum", "17"}, {"tqGameDragonStageNum", "0"}, {"tqJewelNum", "\"many\""},
        {"myTqLifeNum", "null"}, {"tqMyExpNum", "-1"},    {"tqCurrentTimeNum", "\"\""},  {"uid", "{"}};
    for (const auto& [field, value] : faults) {
        rewriteField(player, "Load_Info", field, value);
        player.restart();
        player.tick(60);
        EXPECT_EQ(player.frame("."), 1) << field;
        EXPECT_EQ(player.storedNumber("tqGoldNum"), 5) << field;
    }
}

TEST(AccountLoad, ImpossibleTotalsAreRepaired)
{
    PreparedPlayer player({.gems = -1, .zizod = -3, .life = 3600});
    // A negative total goes up by one instead of jumping to zero: -3 becomes -2, and -1 becomes 0.
    EXPECT_EQ(player.storedNumber("tqZizodNum"), -2);
    EXPECT_EQ(player.storedNumber("tqJewelNum"), 0);
    EXPECT_EQ(player.storedNumber("tqMyLifeNum"), 3000);
    // The excess over 3000 is taken off the account as well, not just off the local copy.
    EXPECT_EQ(player.accountNumber("myTqLifeNum"), 3000);
}

TEST(AccountLoad, AnOkReplyWithoutItsTotalChangesNothing)
{
    PreparedPlayer player;
    // The negative total makes the start send a repair. Its reply says "ok" but names no total, so
    // the lobby keeps the -4 and does not assume the repair worked.
    player.giveGold(-4);
    player.replies().replace("Gold_Proc1", R"({"result":"ok"})");
    player.restart();
    player.enterLobby();
    EXPECT_EQ(player.text("txt_gold"), "-4");
}

TEST(AccountLoad, ADamagedStoreKeepsTheAccount)
{
    PreparedPlayer player({.gold = 77});
    player.quit();
    // The game has quit before its file is replaced by half an object. The stream is a temporary,
    // so the file is written and closed before the restart reads it.
    std::ofstream(player.folder().file("qvtessaloomPlaySData.json")) << "{\"tqGoldNum\": ";
    player.restart();
    player.enterLobby();
    // No account may be requested here: a new one would leave the old one and its 77 gold behind.
    EXPECT_TRUE(player.requests("make_id").empty());
    EXPECT_EQ(player.text("txt_gold"), "77");
}

TEST(AccountLoad, ANewerVersionOffersTheStorePage)
{
    PreparedPlayer player;
    rewriteField(player, "Load_Info", "tqIsVersion", "\"1.10.0\"");
    player.restart();
    player.waitFor(".", "ready");
    player.answer("버전업데이트", "btn_yes32");
    EXPECT_EQ(player.dialogPage(), "");
    EXPECT_EQ(player.events(EventKind::Link).size(), 1U);
}

TEST(AccountCreation, ARefusalShowsTheButtonAgainAndSilenceDoesNot)
{
    // A known refusal and an "ok" without account data bring the button back. An unknown result
    // and a reply that is not JSON leave it hidden.
    const std::pair<std::string, bool> replies[] = {
        {R"({"result":"Exist"})", true}, {R"({"result":"ok"})", true}, {R"({"result":"odd"})", false}, {"<", false}};
    for (const auto& [reply, mayRetry] : replies) {
        // A plain player without an account, made anew in each round because the intro is where
        // accounts are created.
        Player player;
        player.replies().replace("make_id", reply);
        player.waitFor("mc_inittutorial.btn_ok");
        player.press("mc_inittutorial.btn_ok");
        player.tick(3);
        EXPECT_EQ(player.visible("mc_inittutorial.btn_ok"), mayRetry) << reply;
    }
}

TEST(ExitPopup, SwallowsTouchesOpensBannersAndQuitsInSilence)
{
    PreparedPlayer player;
    player.back();
    // The first back key leaves the lobby and the second opens the popup. The ready button now
    // lies beneath it and must not react.
    player.back();
    player.press("btn_ready");
    player.press("mc_exit.mc_down2.btn_blank");
    player.press("mc_exit.btn_no1");
    // Off the screen, which is where the popup rests while it is closed.
    EXPECT_EQ(player.x("mc_exit"), 900);
    player.back();
    player.press("mc_exit.btn_yes1");
    // One sound for the whole sequence: neither the covered button nor the one that quits may add
    // another.
    EXPECT_THAT(player.sounds(), ElementsAre(3));
    EXPECT_EQ(player.events(EventKind::Link).size(), 1U);
    EXPECT_EQ(player.events(EventKind::Quit).size(), 1U);
}

} // namespace
} // namespace tessaloom::test
