#pragma once

#include "platform/network.h"
#include "server/game_server.h"

#include <vector>

namespace tessaloom::server {

/// The road to a server inside this program, which must outlive it. It opens no port.
class InProcessNetwork final : public platform::Network {
public:
    explicit InProcessNetwork(GameServer& server);

    /// The server acts at once, so that quitting loses no request; only the reply waits.
    void post(const std::string& path, const std::string& form, ReplyHandler onReply) override;
    void deliver() override;

private:
    struct Reply {
        std::string body;
        ReplyHandler handler;
    };

    GameServer& _server;
    std::vector<Reply> _replies;
};

} // namespace tessaloom::server
