/*
 * Plays through the intro to get an account, then damages, edits or reads the stored files to see
 * what survives a restart. The fixture quits the player once the key is known, so a test starts
 * from the files of a finished session.
 */
#include "desktop/storage/file_store.h"
#include "support/player.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace tessaloom::test {
namespace {

constexpr std::string_view introButton = "mc_inittutorial.btn_ok";

/// A player who has been through the intro and has an account.
struct HostTest : testing::Test {
    HostTest()
    {
        player.waitFor(introButton);
        player.press(introButton);
        player.waitFor(".", "ready");
        key = player.secret("tqMySkey");
        player.quit();
    }

    Player player;
    std::string key;
    const std::string store{desktop::plainStoreName};
};

TEST_F(HostTest, TheAccountOutlivesTheLossOfTheStoreAndItsGoodCopy)
{
    // Neither copy is usable: the store breaks off in the middle of its JSON and the good copy is
    // empty.
    player.folder().write(store, "{\"tqGol");
    player.folder().write(store + ".good", "");
    // The second start shows that what the first one recovered was stored again.
    for (int start = 0; start < 2; ++start) {
        player.restart();
        player.waitFor(".", "ready");
    }
    // This one request is the constructor's; another would mean a new account.
    EXPECT_EQ(player.requests("make_id").size(), 1U);
    EXPECT_EQ(player.secret("tqMySkey"), key);
    EXPECT_EQ(player.folder().read(store + ".damaged"), "{\"tqGol");
}

TEST_F(HostTest, ClosingWritesWhatWasNotYetFlushed)
{
    player.editStore([](platform::KeyValueStore& keys) { keys.erase("tqIsSound"); });
    player.restart();
    EXPECT_TRUE(player.stored("tqIsSound").isNull());
    player.quit();
    EXPECT_EQ(player.storedNumber("tqIsSound"), 1);
}

TEST_F(HostTest, NoFileHoldsTheAccountKeyInTheClear)
{
    // An empty key would be found at position 0 of any file.
    ASSERT_FALSE(key.empty());
    for (const auto& file : std::filesystem::directory_iterator(player.folder().path()))
        EXPECT_EQ(player.folder().read(file.path().filename().string()).find(key), std::string::npos) << file;
}

} // namespace
} // namespace tessaloom::test
