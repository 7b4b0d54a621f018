#pragma once

#include "server/database.h"
#include "server/fields.h"
#include "server/game_server.h"

#include <nlohmann/json_fwd.hpp>

namespace tessaloom::server {

/// What a request's handler works with, inside the request's transaction.
struct Request {
    Database& database;
    const GameServer::Options& options;
    const Fields& fields;
};

/// Whether an answered change survives only the death of the program, or a power cut too.
enum class Durability { Written, Synced };

/// One path of the protocol.
struct Route {
    std::string_view path;
    /// Gives the fields of the "ok" reply, or throws a Refusal.
    nlohmann::json (*handler)(const Request&);
    /// Waiting for the disk can take longer than a frame of the game, so few requests do.
    Durability durability = Durability::Written;
};

/// The route of a path, whose case and final slash matter; null when there is none.
const Route* routeOf(std::string_view path);

} // namespace tessaloom::server
