#include "tour/standing.h"

#include "desktop/storage/file_store.h"
#include "game/data/state/deck.h"
#include "game/data/tables/levels.h"
#include "game/progression/daily_rules.h"
#include "platform/form.h"
#include "platform/json.h"
#include "server/game_server.h"

#include <filesystem>
#include <stdexcept>

namespace tessaloom::tour {
namespace {

using std::to_string;

platform::Json ask(server::GameServer& server, const std::string& path, const platform::Form& form)
{
    platform::Json reply = platform::Json::parse(server.handle(path, platform::encodeForm(form)));
    if (reply.field("result").text() != "ok") throw std::runtime_error(path + " answered " + reply.text());
    return reply;
}

/// Gives the account's key.
std::string makeAccount(server::GameServer& server, const Standing& standing)
{
    std::string key =
        ask(server, "/tessaloom/make_id/", {{"userGameName", "tessaloom"}, {"language", "en"}}).field("key").text();
    const platform::Json account = ask(server, "/tessaloom/Load_Info/", {{"key", key}}).field("data").element(0);
    const std::string uid = account.field("uid").text();

    const auto setTotal = [&](const std::string& path, const char* field, const char* total, int wanted) {
        const int change = wanted - account.field(total).number().value();
        ask(server, path + (change < 0 ? "2" : "1"), {{"uid", uid}, {field, to_string(change)}, {"ex", "tour"}});
    };
    setTotal("/tessaloom/Zizod_Proc", "dr", "tqZizodNum", standing.funds);
    setTotal("/Tessaloom/Gold_Proc", "gold", "tqGoldNum", standing.funds);
    setTotal("/Tessaloom/Jewel_Proc", "jw", "tqJewelNum", standing.funds);
    setTotal("/Tessaloom/Life_Proc", "le", "myTqLifeNum", standing.life);
    ask(server, "/Tessaloom/Result_Save",
        {{"uid", uid},
         {"tqGameAreaNum", to_string(standing.area.area)},
         {"tqGameStageNum", to_string(standing.area.stage)},
         {"tqGameDragonAreaNum", to_string(standing.dungeon.area)},
         {"tqGameDragonStageNum", to_string(standing.dungeon.stage)},
         {"tqMyExpNum", to_string(game::levelMaxExp(standing.level - 1).value())},
         {"tqGameAroundNum", "1"},
         {"tqGameWinNum", "1"},
         {"tqGameLoseNum", "0"}});
    return key;
}

} // namespace

void prepare(const std::string& dataDir, const Standing& standing, const std::string& now)
{
    const std::filesystem::path folder = dataDir;
    server::GameServer server(
        {.databaseFile = folder / server::GameServer::databaseName, .clock = [&] { return now; }});

    std::filesystem::remove(folder / desktop::plainStoreName);
    desktop::FileStore store(folder / desktop::plainStoreName);
    store.put("tqMySkey", makeAccount(server, standing));
    store.put("istqGameTutorial", 1.0);
    store.put("oldTqMyLevelNum", static_cast<double>(standing.level));
    store.put("isTqGetMdData", game::dayKey(game::splitTime(now)));
    for (const auto& [key, value] : standing.keys) store.put(key, value);
    if (!store.flush()) throw std::runtime_error("cannot write the save");
}

StoreKeys unbeatableDeck()
{
    std::vector<std::string> codes;
    for (const game::DeckEntry& entry : game::startingDeck()) codes.push_back(entry.skill->code());
    const std::vector<std::string> damages(codes.size(), "9999");
    return {{"vexmireSkillCodeArray", codes},
            {"vexmireSkillMinDamageArray", damages},
            {"vexmireSkillMaxDamageArray", damages}};
}

} // namespace tessaloom::tour
