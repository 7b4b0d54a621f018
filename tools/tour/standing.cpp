/*
 * Sets up on disk what a returning player comes back to: an account in the built-in server's
 * database and a save on the device. The account's key, stored in the save, ties the two together.
 * The old save is removed before the new store is opened, and the standing's own keys go in last
 * so that they win over the defaults.
 */
#include "tour/standing.h"

#include "desktop/storage/file_store.h"
#include "driver/accounts.h"
#include "game/data/state/deck.h"
#include "game/data/tables/levels.h"
#include "game/progression/daily_rules.h"
#include "server/game_server.h"

#include <filesystem>
#include <stdexcept>

namespace tessaloom::tour {
namespace {

/// Gives the account's key.
std::string makeAccount(server::GameServer& server, const Standing& standing)
{
    const driver::Accounts accounts(server);
    std::string key = accounts.create();
    const platform::Json account = accounts.load(key);

    // The server takes changes and not totals, so this sends the difference from what the new
    // account began with. If it began with 5 lives and 0 are wanted, the change is -5. The account
    // is loaded once, before any change, which is enough because each total is set once.
    const auto setTotal = [&](const std::string& path, const char* field, const char* total, int wanted) {
        accounts.changeBalance(key, path, field, wanted - account.field(total).number().value());
    };
    setTotal("/tessaloom/Zizod_Proc", "dr", "tqZizodNum", standing.funds);
    setTotal("/Tessaloom/Gold_Proc", "gold", "tqGoldNum", standing.funds);
    setTotal("/Tessaloom/Jewel_Proc", "jw", "tqJewelNum", standing.funds);
    setTotal("/Tessaloom/Life_Proc", "le", "myTqLifeNum", standing.life);
    // A level is reached by filling the one before it, so a standing at level 60 gets the maximum
    // experience of level 59.
    accounts.giveProgress(key, standing.area, standing.dungeon, game::levelMaxExp(standing.level - 1).value());
    return key;
}

} // namespace

void prepare(const std::string& dataDir, const Standing& standing, const std::string& now)
{
    const std::filesystem::path folder = dataDir;
    server::GameServer server(
        {.databaseFile = folder / server::GameServer::databaseName, .clock = [&] { return now; }});

    // The whole save goes, or its good copy would bring the last standing back.
    const std::string save(desktop::plainStoreName);
    for (const std::string& name : {save, save + ".good"}) std::filesystem::remove(folder / name);
    desktop::FileStore store(folder / desktop::plainStoreName);
    store.put("tqMySkey", makeAccount(server, standing));
    store.put("istqGameTutorial", 1.0);
    store.put("oldTqMyLevelNum", static_cast<double>(standing.level));
    // The day comes from the same time as the server's clock, so that both agree on what today is.
    store.put("isTqGetMdData", game::dayKey(game::splitTime(now)));
    for (const auto& [key, value] : standing.keys) store.put(key, value);
    if (!store.flush()) throw std::runtime_error("cannot write the save");
}

StoreKeys unbeatableDeck()
{
    std::vector<std::string> codes;
    for (const game::DeckEntry& entry : game::startingDeck()) codes.push_back(entry.skill->code());
    // Every skill gets the same damage, as both its minimum and its maximum, so chance has no part
    // in it. The three arrays must have the same length.
    const std::vector<std::string> damages(codes.size(), "9999");
    return {{"vexmireSkillCodeArray", codes},
            {"vexmireSkillMinDamageArray", damages},
            {"vexmireSkillMaxDamageArray", damages}};
}

} // namespace tessaloom::tour
