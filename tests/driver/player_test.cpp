/*
 * Checks the test support itself: the player that drives the game, and the queue that stands
 * between the game and the server's replies. The player's account changes are made before and
 * after a restart and read back from the server and the local store. The replies are posted first
 * and reach their callbacks only in deliver(), so the test can pick their order.
 */
#include "support/player.h"

#include "server/in_process_network.h"

#include <gmock/gmock.h>

namespace tessaloom::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Player, SaysWhyAPressOrAWaitFailed)
{
    Player player;
    EXPECT_THAT([&] { player.press("mc_none.btn_ok"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no mc_none.btn_ok: the root shows frame 1")));
    EXPECT_THAT([&] { player.waitFor(".", "never", 3); },
                ThrowsMessage<std::runtime_error>(HasSubstr("waited 3 frames for \"never\"")));
}

TEST(Player, PreparesAnAccountThatTheGameLoadsWithoutShowingItsKey)
{
    Player player;
    player.createAccount();
    player.setStored("istqGameTutorial", 1);
    player.giveGold(500);
    player.giveProgress({.experience = 40, .area = 2, .stage = 3});
    player.restartAfter(60);
    player.giveGold(-200);

    EXPECT_EQ(player.now(), "2025-03-10 12:01:00");
    EXPECT_EQ(player.storedNumber("istqGameTutorial"), 1);
    // The gold given before the restart and the gold taken after it add up: 500 - 200 = 300.
    EXPECT_EQ(player.accountNumber("tqGoldNum"), 300);
    EXPECT_EQ(player.accountNumber("tqGameStageNum"), 3);
    player.waitUntil([&] { return !player.requests("Load_Info").empty(); });
    EXPECT_EQ(player.requests("Load_Info")[0]["key"], "masked");
}

TEST(Replies, AreHeldReorderedLostOrRewritten)
{
    server::GameServer server({});
    server::InProcessNetwork network(server);
    Replies replies;
    replies.connect(network);
    // This holds the ordinary replies, yet the replaced one still comes with the next delivery.
    replies.hold();
    replies.drop("lost");
    replies.replace("forged", "!");

    std::vector<std::string> heard;
    for (const std::string path : {"first", "second", "lost", "forged"})
        replies.post(path, "", [&heard, path](const std::string& body) { heard.push_back(path + body.front()); });
    replies.deliver();
    EXPECT_THAT(heard, ElementsAre("forged!"));

    // The order of release decides, not the order of posting. Each entry ends with the first
    // character of its body, a brace for the server's own replies.
    replies.release("second");
    replies.release("first");
    replies.deliver();
    EXPECT_THAT(heard, ElementsAre("forged!", "second{", "first{"));
    EXPECT_EQ(replies.heldCount(), 0);
}

} // namespace
} // namespace tessaloom::test
