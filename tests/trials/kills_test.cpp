/*
 * Runs the driver as a process of its own on a player's folder, kills it somewhere in a script,
 * and restarts the player on what is left. The measure is the number of commands answered before
 * the kill, from which the tests work out what must have been kept. The player has to quit before
 * the driver starts and restart only after the kill, so that the two do not use the folder at
 * once.
 */
#include "support/prepared_player.h"
#include "support/program.h"
#include "support/trial_scale.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace tessaloom::test {
namespace {

using std::chrono::microseconds;

/// The real driver on a player's folder, following a script until it is killed.
class KillTrial : public testing::Test {
protected:
    /// Lets so many commands be answered, kills the driver a random moment later, and gives all that it answered.
    int killAfter(Player& player, const std::string& script, int answers)
    {
        player.quit();
        _scripts.write("script", script);
        // After -c and its script, sh takes the next words as $0, $1 and so on, so $0 is the
        // driver. Through exec the driver replaces the shell, and the kill strikes it and not a
        // shell around it.
        Program driver({"sh", "-c", R"(exec "$0" --data-dir "$1" --now "$2" <"$3")", TESSALOOM_DRIVE_PROGRAM,
                        player.folder().path(), player.now(), _scripts.file("script")});
        int answered = 0;
        const auto takeAnswer = [&] {
            const std::string line = driver.line();
            EXPECT_TRUE(line.empty() || line == R"({"ok":true})") << line;
            answered += line.empty() ? 0 : 1;
            return !line.empty();
        };
        // The condition does the work, so the body is empty. An empty line counts as the end of
        // the answers, which stops the loop if the driver ends early.
        while (answered < answers && takeAnswer()) {
        }
        // As often within a tenth of a millisecond as within thirty, to strike inside a save on any disk.
        std::this_thread::sleep_for(microseconds(upTo(100 << upTo(8))));
        driver.stop(SIGKILL);
        // Answers given before the kill can still wait to be read. Left out, they would make the
        // count too low for the bounds that the tests draw from it.
        while (takeAnswer()) {
        }
        return answered;
    }

    // Both ends are included: upTo(3) gives 0, 1, 2 or 3.
    int upTo(int most) { return std::uniform_int_distribution(0, most)(_random); }

private:
    TempFolder _scripts;
    std::mt19937 _random{7};
};

TEST_F(KillTrial, AnAccountThatWasMadeIsKeptAndAnUnfinishedOneIsMadeAgain)
{
    // The long last tick keeps the driver busy, so that the kill finds it running and not at the
    // end of its script.
    const std::string script = "tick 900\npress mc_inittutorial.btn_ok\ntick 1\ntick 1\ntick 99999999\n";
    constexpr int answersUntilSaved = 3;
    int kept = 0;
    for (int kill = 0; kill < 5 * trialScale() && !HasFailure(); ++kill) {
        Player player;
        player.quit();
        // With the folder emptied, the driver starts as on a new device and has to make an
        // account.
        for (const auto& file : std::filesystem::directory_iterator(player.folder().path()))
            std::filesystem::remove(file);
        const int answered = killAfter(player, script, upTo(answersUntilSaved));
        const std::string key = player.secret("tqMySkey");
        // After the third answer the key must be there. With fewer answers either outcome is
        // right, and the steps below follow the one that was found.
        EXPECT_FALSE(answered >= answersUntilSaved && key.empty()) << "kill " << kill;

        player.restart();
        if (key.empty()) {
            player.waitFor("mc_inittutorial.btn_ok");
            player.press("mc_inittutorial.btn_ok");
        }
        player.waitFor(".", "ready");
        EXPECT_EQ(player.storedNumber("tqMyGameNum"), player.accountNumber("uid"));
        // Without a kept key there is nothing to compare; the check above has shown that the new
        // account is the one the device stored.
        if (key.empty()) continue;
        EXPECT_EQ(player.secret("tqMySkey"), key);
        ++kept;
    }
    RecordProperty("accountsMadeBeforeTheKill", kept);
}

TEST_F(KillTrial, TheAccountAndEveryFinishedPurchaseAreKept)
{
    // The device saves a purchase with its second command, and the server takes its price with the next tick.
    constexpr int purchases = 3, price = 140, commandsToShop = 5, commandsToBuy = 4, commandsUntilSaved = 2,
                  commandsUntilPaid = 3;
    // These five commands are commandsToShop, and the four added for each purchase are
    // commandsToBuy. The sums below hold only while script and constants agree.
    std::string script = "tick 300\npress btn_ready\ntick 150\npress mc_btn_shop\ntick 30\n";
    for (int purchase = 0; purchase < purchases; ++purchase)
        script += "press " + inMenu("mc_shopclip.btn_itembuy") +
                  "\npress mc_message.btn_yes1\ntick 30\npress mc_message.btn_yes2\n";
    script += "tick 99999999\n";

    PreparedPlayer player({.gold = 1'000'000});
    const std::string key = player.secret("tqMySkey");
    int cutShort = 0, halfDone = 0;
    for (int kill = 0; kill < 5 * trialScale() && !HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const int items = player.storedNumber("tqGameItemNum1"), gold = player.accountNumber("tqGoldNum");
        const int answered = killAfter(player, script, upTo(commandsToShop + purchases * commandsToBuy));
        // Counts the purchases that have got past a given command. With commandsUntilDone at 2, 6
        // answers give 3 / 4 = 0, 7 give 4 / 4 = 1 and 11 give 8 / 4 = 2. The max keeps a kill on
        // the way to the shop from counting below zero.
        const auto doneBy = [&](int commands, int commandsUntilDone) {
            return std::max(commands - commandsToShop + commandsToBuy - commandsUntilDone, 0) / commandsToBuy;
        };
        const auto savedBy = [&](int commands) { return doneBy(commands, commandsUntilSaved); };
        const auto paidBy = [&](int commands) { return doneBy(commands, commandsUntilPaid); };
        // Files ending in .new are counted before the restart, while the folder is as the kill
        // left it.
        for (const auto& file : std::filesystem::directory_iterator(player.folder().path()))
            cutShort += file.path().extension() == ".new" ? 1 : 0;

        player.restart();
        player.enterLobby();
        EXPECT_EQ(player.secret("tqMySkey"), key);
        const int bought = player.storedNumber("tqGameItemNum1") - items;
        EXPECT_GE(bought, savedBy(answered));
        // The command under way at the kill may have done its work without an answer, hence the
        // one more. After 6 answers, 0 or 1 items are right; after 7, exactly 1.
        EXPECT_LE(bought, savedBy(answered + 1));
        const int paid = gold - player.storedNumber("tqGoldNum");
        // The device saves before the server takes the price, so the purchase under way may be unpaid, never lost.
        EXPECT_GE(paid, paidBy(answered) * price);
        // No more may be paid than was bought. After 7 answers the one item is there, and either 0
        // or 140 gold may be gone.
        EXPECT_LE(paid, std::min(paidBy(answered + 1), bought) * price);
        halfDone += paid != bought * price ? 1 : 0;
    }
    RecordProperty("writesCutShort", cutShort);
    RecordProperty("purchasesHalfDone", halfDone);
}

} // namespace
} // namespace tessaloom::test
