/*
 * Plays one stage for a given player in a game without a window. It writes a save and a server
 * account into a temporary folder, starts the driver on that folder, and presses its way through
 * title, lobby and menu into the battle, where the bot takes over. Before each press it waits for
 * the frame that offers the button.
 */
#include "campaign/attempt.h"

#include "desktop/storage/encrypted_store.h"
#include "desktop/storage/file_store.h"
#include "driver/accounts.h"
#include "driver/driver.h"
#include "game/data/save_record.h"
#include "game/menu/menu_pages.h"
#include "game/progression/daily_rules.h"
#include "game/ui/screen.h"
#include "server/game_server.h"
#include "support/temp_folder.h"

#include <stdexcept>

namespace tessaloom::campaign {
namespace {

using namespace game;

// The account's server, the bonus day in the save and the driver's start share this time, so they
// agree on what today is.
constexpr const char* noon = "2025-01-01 12:00:00";

/// Makes an account that has come so far, and gives its key.
std::string makeAccount(const desktop::DataFolder& folder, const Progress& progress)
{
    // This server lives only until the function returns, so it is gone before the driver starts on
    // the same folder.
    server::GameServer server(
        {.databaseFile = folder.file(server::GameServer::databaseName), .clock = [] { return std::string(noon); }});
    const driver::Accounts accounts(server);
    std::string key = accounts.create();
    accounts.giveProgress(key, {progress.tqGameAreaNum, progress.tqGameStageNum},
                          {progress.tqGameDragonAreaNum, progress.tqGameDragonStageNum}, progress.tqMyExpNum);
    return key;
}

// Splits the player in two: skills, deck and old level go into the save, while stages and
// experience go to the account whose key the save holds.
void prepare(const std::string& dataDir, const GameState& player)
{
    const desktop::DataFolder folder(dataDir);
    desktop::FileStore store(folder.file(desktop::plainStoreName));
    desktop::EncryptedStore secrets(folder);
    GameState state;
    SaveRecord save(state, store, secrets, "en");
    save.initSavdData();
    state.skills = player.skills;
    state.deck = player.deck;
    save.saveFncMySkey(makeAccount(folder, player.progress));
    save.saveIsGameTutorial(true);
    save.saveMyOldLevelNum(player.progress.oldTqMyLevelNum);
    // Today's bonus counts as taken, as it could be an item.
    save.saveIsTqGetMdData(dayKey(splitTime(noon)));
}

void waitFor(driver::Driver& driver, std::string_view path, int frame)
{
    // Counted in ticks. The frame is checked before the first tick, so no time passes if it
    // already shows, and a clip that is missing makes get throw at once.
    constexpr int patience = 900;
    for (int waited = 0; driver.get(path).frame != frame; ++waited) {
        if (waited == patience)
            throw std::runtime_error(std::string(path) + " does not come to frame " + std::to_string(frame));
        driver.tick(1);
    }
}

} // namespace

bot::Ending attempt(const GameState& player, GameType map, std::uint64_t seed)
{
    // Declared before the driver, and so destroyed after it: the folder outlasts the game that
    // uses it.
    const test::TempFolder device;
    prepare(device.path(), player);

    driver::Driver driver({.game = {.dataDir = device.path(), .seed = seed}, .now = noon});
    waitFor(driver, ".", numberOf(RootFrame::Title));
    driver.press("btn_ready");
    waitFor(driver, ".", numberOf(RootFrame::Lobby));
    driver.press(map == GameType::Dungeon ? "mc_dragonunlock.btn_blank" : "mc_currentarea.btn_blank");
    waitFor(driver, "mc_mainmenupopup", menuOpenFrame);
    driver.press("mc_mainmenupopup.mc_mainmenu.btn_start");
    waitFor(driver, ".", numberOf(RootFrame::Battle));
    return bot::Bot(driver).playBattle();
}

} // namespace tessaloom::campaign
