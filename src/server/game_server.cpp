/*
 * Answers batches of requests from the accounts database, with two levels of undo. A batch holds
 * the mutex and one transaction, and each request in it has a savepoint. A Refusal therefore costs
 * just its own request, while any other standard exception rolls back the batch and makes every
 * reply an error.
 */
#include "server/game_server.h"

#include "server/requests.h"
#include "server/schema.h"

#include <nlohmann/json.hpp>

#include <algorithm>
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
    // The literal's size includes its terminator, so 19 characters fit with the null that strftime
    // adds.
    std::array<char, sizeof "YYYY-MM-DD hh:mm:ss"> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &parts)};
}

// Members are initialized in declared order, so the options are in place before the database takes
// its file name from them.
GameServer::GameServer(Options options) : _options(std::move(options)), _database(openAccounts(_options.databaseFile))
{
}

std::string GameServer::handle(std::string_view path, std::string_view form)
{
    const Posted request{std::string(path), std::string(form)};
    return handleTogether({&request, 1}).front();
}

std::vector<std::string> GameServer::handleTogether(std::span<const Posted> requests)
{
    std::vector<std::string> replies;
    try {
        // The batch shares one commit, so a single synced request raises the durability of all.
        const bool isSynced = std::ranges::any_of(requests, [](const Posted& request) {
            const Route* route = routeOf(request.path);
            return route && route->durability == Durability::Synced;
        });
        const std::lock_guard lock(_databaseMutex);
        // SQLite cannot change this setting inside a transaction, so it comes before the BEGIN.
        _database.run(isSynced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
        Transaction transaction(_database);
        for (const Posted& request : requests) replies.push_back(answer(request));
        transaction.commit();
        return replies;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The game server failed a request: %s\n", error.what());
        return std::vector(requests.size(), errorReply("Server failure"));
    }
}

std::string GameServer::answer(const Posted& request)
{
    _database.run("SAVEPOINT request");
    // Refusal is no std::exception and would slip past the caller's handler, so whatever may throw
    // one stays inside this block.
    try {
        if (request.form.size() > longestForm) throw Refusal{"Form too long"};
        const Route* route = routeOf(request.path);
        if (!route) throw Refusal{"Unknown path"};
        const Fields fields(request.form);
        nlohmann::json reply = route->handler({_database, _options, fields});
        reply["result"] = "ok";
        std::string body = reply.dump();
        _database.run("RELEASE request");
        return body;
    } catch (const Refusal& refusal) {
        _database.run("ROLLBACK TO request");
        // Rolling back to a savepoint leaves it open; the release removes it before the next
        // request opens its own.
        _database.run("RELEASE request");
        return errorReply(refusal.message);
    }
}

} // namespace tessaloom::server
