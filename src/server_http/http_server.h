#pragma once

#include "server/game_server.h"
#include "server_http/address.h"

#include <memory>
#include <thread>

namespace tessaloom::server {

/// Serves a game server over HTTP, on threads of its own, for as long as it lives.
class HttpServer {
public:
    /// Throws std::runtime_error, with one line for the user, when it cannot listen there.
    explicit HttpServer(GameServer& game, Address address = {});
    /// Finishes the requests under way first.
    ~HttpServer();

    /// The address that clients are to use, with the port that it really got.
    std::string url() const { return "http://" + _address.text(); }

private:
    class Listener;

    Address _address;
    std::unique_ptr<Listener> _listener;
    std::thread _thread;
};

} // namespace tessaloom::server
