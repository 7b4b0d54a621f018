#include "server/game_server.h"

#include "server/requests.h"
#include "server/schema.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <ctime>

namespace tessaloom::server {
namespace {

std::string errorReply(std::string_view message)
{
    return nlohmann::json{{"result", "error"}, {"message", message}}.dump();
}

} // namespace

std::string localTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    std::array<char, sizeof "YYYY-MM-DD hh:mm:ss"> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &parts)};
}

GameServer::GameServer(Options options) : _options(std::move(options)), _database(openAccounts(_options.databaseFile))
{
}

std::string GameServer::handle(std::string_view path, std::string_view form)
{
    try {
        if (form.size() > longestForm) throw Refusal{"Form too long"};
        const Route& route = findRoute(path);
        const Fields fields(form);

        const std::lock_guard lock(_databaseMutex);
        _database.run(route.durability == Durability::Synced ? "PRAGMA synchronous = FULL"
                                                             : "PRAGMA synchronous = NORMAL");
        Transaction transaction(_database);
        nlohmann::json reply = route.handler({_database, _options, fields});
        reply["result"] = "ok";
        std::string body = reply.dump();
        transaction.commit();
        return body;
    } catch (const Refusal& refusal) {
        return errorReply(refusal.message);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The game server failed a request: %s\n", error.what());
        return errorReply("Server failure");
    }
}

} // namespace tessaloom::server
