/*
 * Harms the device's files between starts of the game and expects it to come up each time with the
 * same account. The fixture keeps a sound copy of the save, and each round starts from that copy,
 * so that damage to the save does not pile up. After the harm, expectPlayable restarts, clears
 * dialogs, opens the menu pages and quits, which leaves the files free for the next change. The
 * random choices come from a fixed seed and follow one another, so an added or removed draw
 * changes those after it.
 */
#include "desktop/storage/file_store.h"
#include "game/menu/menu_pages.h"
#include "support/prepared_player.h"
#include "support/trial_scale.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <random>

namespace tessaloom::test {
namespace {

using nlohmann::json;

const std::string saveName(desktop::plainStoreName);

/// A returning player whose files are tampered with between starts.
class DamageTrial : public testing::Test {
protected:
    DamageTrial()
    {
        // A new day brings missions.
        player.restartAfter(24 * 60 * 60);
        player.waitFor(".", "ready");
        // The game is stopped before its save is copied, so that the copy is of a file no longer
        // in use.
        player.quit();
        soundSave = player.folder().read(saveName);
    }

    // The distribution includes both its ends, hence the limit - 1. The limit must be at least 1,
    // since 0 would wrap round to the largest number.
    std::size_t below(std::size_t limit) { return std::uniform_int_distribution<std::size_t>(0, limit - 1)(_random); }

    /// Cuts bytes short, blanks a stretch as a failing disk does, or changes a few.
    std::string damaged(std::string bytes)
    {
        const std::size_t place = below(bytes.size());
        switch (below(4)) {
        case 0: return bytes.substr(0, place);
        // The count of zeros is capped by what is left, so the length stays the same. In 1000
        // bytes, place 300 blanks bytes 300 to 811, and place 700 blanks the last 300.
        case 1: return bytes.replace(place, 512, std::min<std::size_t>(512, bytes.size() - place), '\0');
        // The shift binds tighter than the exclusive or, so exactly one bit flips: bit 1 turns 'A'
        // (0x41) into 'C' (0x43).
        case 2: bytes[place] = static_cast<char>(bytes[place] ^ 1 << below(8)); return bytes;
        default:
            // Up to eight bytes change, as a place may be drawn twice or a byte drawn equal to the
            // old one.
            for (int count = 0; count < 8; ++count) bytes[below(bytes.size())] = static_cast<char>(below(256));
            return bytes;
        }
    }

    /// Something that a hand could put in place of a value. A list often keeps its shape, to get past the first check.
    json hostile(json value)
    {
        static const json numbers =
            json::parse("[0, 1, -1, 2, 5, 8, 9, 11, 20, 21, 99, 100, 1000, 0.5, 9999999, 999999999,"
                        "2147483647, -2147483648, 4294967296, 1e308, -1e308]");
        static const json others =
            json::parse(R"([null, true, {}, [], [1], [[]], [""], "", " ", "NaN", "ko", "ja", "gem", "%s%n",
            "<font color='", "\u0000", "😀", "0000-00-00 00:00:00", "2025-03-10 99:99:99", "2025-03-10 23:59:59", "9999-12-31 23:59:59"])");
        const json& number = numbers[below(numbers.size())];
        // Three lists in four stay lists. In these about a third of the entries change, half of
        // them to a number written as text and half to a copy of some entry of the list. The
        // entries must be strings, or get would throw.
        if (value.is_array() && below(4) > 0) {
            for (json& entry : value)
                if (below(3) == 0)
                    entry = below(2) == 0 ? numbers[below(numbers.size())].dump()
                                          : value[below(value.size())].get<std::string>();
            // One kept list in four may also grow, by up to 39 copies of the same number.
            if (below(4) == 0) value.insert(value.end(), below(40), number.dump());
            return value;
        }
        if (below(20) == 0) return std::string(100'000, '9');
        // A number gives way to another number three times in four, any other value only once in
        // four; the rest get something of an odd kind or shape.
        return below(4) < (value.is_number() ? 3U : 1U) ? number : others[below(others.size())];
    }

    /// Starts the game, which must reach the lobby on the same account and open every page.
    void expectPlayable()
    {
        player.restart();
        player.waitFor(".", "ready");
        // enterLobby does not deal with dialogs, so those that show at the title are cleared
        // before it.
        dismissDialogs();
        player.enterLobby();
        EXPECT_EQ(player.secret("tqMySkey"), _key);
        EXPECT_EQ(player.storedNumber("tqMyGameNum"), _account);
        // Preparing the player ended by forgetting its events, so a make_id request found here
        // would mean that a later start had asked for a new account.
        EXPECT_TRUE(player.requests("make_id").empty());
        // A save that says so rightly starts the tutorial, which leads the way itself.
        if (player.storedNumber("istqGameTutorial") == 1) openEveryPage();
        player.quit();
    }

    PreparedPlayer player{{.gold = 5000, .gems = 50, .progress = {.experience = 3000, .area = 3}}};
    std::string soundSave;

private:
    void openEveryPage()
    {
        constexpr std::pair<game::MenuType, std::string_view> otherOpeners[] = {
            {game::MenuType::GameReady, "mc_currentarea"},
            {game::MenuType::Map, "btn_map"},
            {game::MenuType::Mission, "mc_mission"}};
        for (const game::MenuPageInfo& page : game::menuPages) {
            if (page.type == game::MenuType::Mission && !player.sees("mc_mission.btn_blank")) continue;
            SCOPED_TRACE(page.label);
            dismissDialogs();
            // The search may end without a row, and the result is read only for a page with no
            // lobbyButton. Each such page therefore needs a row in otherOpeners.
            const auto* other = std::ranges::find(otherOpeners, page.type, [](const auto& row) { return row.first; });
            // A failed assertion leaves only this method; expectPlayable still goes on to quit the
            // game.
            ASSERT_NO_THROW(player.openMenu(page.lobbyButton.empty() ? other->second : page.lobbyButton));
            EXPECT_EQ(player.label("mc_mainmenupopup.mc_mainmenu"), page.label);
            dismissDialogs();
            player.press(inMenu("btn_x" + std::to_string(page.frame)));
        }
    }

    /// Takes whatever bonus or reward the save has earned.
    void dismissDialogs()
    {
        // Each pass presses the yes buttons in sight, btn_yes1 to btn_yes32, then gives the next
        // page 30 frames to open. A page with none of them would keep the loop going, so it fails
        // after 400 passes.
        constexpr int settlingFrames = 30, mostDialogs = 400, highestButtonNumber = 32;
        player.tick(settlingFrames);
        for (int dialog = 0; !player.dialogPage().empty(); ++dialog) {
            ASSERT_LT(dialog, mostDialogs) << player.dialogPage() << " cannot be left";
            for (int number = 1; number <= highestButtonNumber; ++number)
                if (const std::string yes = "mc_message.btn_yes" + std::to_string(number); player.sees(yes))
                    player.press(yes);
            player.tick(settlingFrames);
        }
    }

    // Members are initialised in the order of their declaration, so these two must stay below
    // player. They are read before the constructor's body restarts the game, and serve as the
    // measure for every later start.
    const std::string _key = player.secret("tqMySkey");
    const int _account = player.storedNumber("tqMyGameNum");
    std::mt19937 _random{11};
};

TEST_F(DamageTrial, DamageToAnyOfTheDevicesFilesCostsNeitherTheStartNorTheAccount)
{
    const std::string names[] = {saveName,           "secrets.json",       saveName,           "secrets.key",
                                 saveName + ".good", "secrets-spare.json", "secrets-spare.key"};
    // The list has seven places, two of them for the save, so a scale of 1 visits each place once
    // and round 7 begins again. The loop stops at the first failure, as later rounds would start
    // from its leftovers.
    for (std::size_t round = 0; round < std::size(names) * trialScale() && !HasFailure(); ++round) {
        const std::string& name = names[round % std::size(names)];
        SCOPED_TRACE(name + " in round " + std::to_string(round));
        // Only the save is made sound again. The other files go into the round as the last start
        // left them.
        player.folder().write(saveName, soundSave);
        player.folder().write(name, damaged(player.folder().read(name)));
        expectPlayable();
    }
}

TEST_F(DamageTrial, AHandEditedSaveCostsNeitherTheStartNorTheAccount)
{
    // Six rounds make a cycle. In round 0 below(1) is always 0, so every key changes; in round 5
    // below(32) picks about one key in 32.
    for (int round = 0; round < 6 * trialScale() && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        json save = json::parse(soundSave);
        // From every key at once down to a few among sound ones.
        for (json& value : save)
            if (below(1 << round % 6) == 0) value = hostile(value);
        // Without this mark expectPlayable would not open the pages. Rounds 3, 7 and so on keep
        // whatever the save then says, so that the way through the tutorial is tried too.
        if (round % 4 != 3) save["istqGameTutorial"] = 1;
        player.folder().write(saveName, save.dump());
        expectPlayable();
    }
}

TEST_F(DamageTrial, AMissingOrEmptySaveKeepsItsAccount)
{
    const std::string good = saveName + ".good";
    const std::tuple<std::string, const char*, bool> cases[] = {
        {"removed", nullptr, true}, {"emptied", "{}", true}, {"removed with its copy", nullptr, false}};
    for (const auto& [what, replacement, keepsCopy] : cases) {
        SCOPED_TRACE(what);
        player.folder().write(saveName, soundSave);
        // The copy is written anew as well, since the start of an earlier case may have changed
        // it.
        player.folder().write(good, soundSave);
        std::filesystem::remove(player.folder().file(saveName));
        if (replacement) player.folder().write(saveName, replacement);
        if (!keepsCopy) std::filesystem::remove(player.folder().file(good));
        expectPlayable();
        // What the device alone held comes from the copy, or else starts anew.
        EXPECT_EQ(player.storedNumber("istqGameTutorial"), keepsCopy ? 1 : 0);
        // Gold is expected to match the account in all three cases, even where the copy is gone
        // too.
        EXPECT_EQ(player.storedNumber("tqGoldNum"), player.accountNumber("tqGoldNum"));
    }
}

} // namespace
} // namespace tessaloom::test
