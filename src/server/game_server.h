#pragma once

#include "server/database.h"

#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaloom::server {

/// The machine's local time as "YYYY-MM-DD hh:mm:ss".
std::string localTime();

/// Keeps the accounts, and answers the game's thirteen requests.
class GameServer {
public:
    /// What the database is called inside a data folder.
    static constexpr const char* databaseName = "server.sqlite";
    /// The size in bytes above which a form is refused; the game's longest has a twentieth of it.
    static constexpr std::size_t longestForm = 4096;

    struct Options {
        /// Made if missing, in a folder that exists. By default the accounts are kept in memory alone.
        std::string databaseFile = ":memory:";
        /// Each code is good once, and each account may spend one.
        std::vector<std::string> coupons;
        /// Gives the time as "YYYY-MM-DD hh:mm:ss".
        std::function<std::string()> clock = localTime;
        /// The newest version of the game, as "x.y.z"; an older game asks its player to update.
        std::string appVersion;
    };

    /// Throws std::runtime_error, with one line for the user, when the file is unusable or another server holds it.
    explicit GameServer(Options options);

    /// A request as it comes: a path and a URL-encoded form.
    struct Posted {
        std::string path, form;
    };

    /// The JSON reply to a URL-encoded form, from any thread. An "ok" change survives the death of the program,
    /// and any other reply has changed nothing.
    std::string handle(std::string_view path, std::string_view form);
    /// The replies to requests that belong together, such as all that a battle's end reports. They are handled in
    /// their order, as by `handle`, but in one transaction: the death of the program keeps all their changes or none.
    std::vector<std::string> handleTogether(std::span<const Posted> requests);

private:
    /// Handles one request inside the open transaction. A refusal undoes only that request's changes.
    std::string answer(const Posted& request);

    const Options _options;
    std::mutex _databaseMutex;
    Database _database;
};

} // namespace tessaloom::server
