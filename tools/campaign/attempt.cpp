#include "campaign/attempt.h"

#include "desktop/storage/encrypted_store.h"
#include "desktop/storage/file_store.h"
#include "driver/driver.h"
#include "game/data/save_record.h"
#include "game/menu/menu_pages.h"
#include "game/progression/daily_rules.h"
#include "game/ui/screen.h"
#include "platform/form.h"
#include "platform/json.h"
#include "server/game_server.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tessaloom::campaign {
namespace {

using namespace game;
using platform::Json;

constexpr const char* noon = "2025-01-01 12:00:00";

/// An empty data folder that lasts for one attempt.
struct Device {
    std::string path = std::filesystem::temp_directory_path() / "tessaloom-campaign-XXXXXX";

    Device()
    {
        if (!::mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

/// Makes an account that has come so far, and gives its key.
std::string makeAccount(const desktop::DataFolder& folder, const Progress& progress)
{
    server::GameServer server(
        {.databaseFile = folder.file(server::GameServer::databaseName), .clock = [] { return std::string(noon); }});
    const auto post = [&server](std::string_view path, const platform::Form& form) {
        const Json reply = Json::parse(server.handle(path, platform::encodeForm(form)));
        if (reply.field("result").text() != "ok") throw std::runtime_error("the server answered " + reply.text());
        return reply;
    };
    const std::string key =
        post("/tessaloom/make_id/", {{"userGameName", "tessaloom"}, {"language", "en"}}).field("key").text();
    const Json account = post("/tessaloom/Load_Info/", {{"key", key}}).field("data").element(0);
    post("/Tessaloom/Result_Save", {{"uid", account.field("uid").text()},
                                    {"tqGameAreaNum", std::to_string(progress.tqGameAreaNum)},
                                    {"tqGameStageNum", std::to_string(progress.tqGameStageNum)},
                                    {"tqGameDragonAreaNum", std::to_string(progress.tqGameDragonAreaNum)},
                                    {"tqGameDragonStageNum", std::to_string(progress.tqGameDragonStageNum)},
                                    {"tqMyExpNum", std::to_string(progress.tqMyExpNum)},
                                    {"tqGameAroundNum", "1"},
                                    {"tqGameWinNum", "1"},
                                    {"tqGameLoseNum", "0"}});
    return key;
}

void prepare(const Device& device, const GameState& player)
{
    const desktop::DataFolder folder(device.path);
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
    const Device device;
    prepare(device, player);

    driver::Driver driver({.game = {.dataDir = device.path, .seed = seed}, .now = noon});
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
