#pragma once

#include "platform/network.h"
#include "server/game_server.h"

#include <vector>

namespace tessaloom::server {

/// The road to a server inside this program, which must outlive it. It opens no port.
///
/// What the game posts waits for the next delivery, which comes after the game has saved all that it did meanwhile.
/// The server then takes those requests in one transaction, so that a death of the program keeps a battle's report
/// whole or loses all of it, and never keeps a payment whose goods the device had yet to store.
class InProcessNetwork final : public platform::Network {
public:
    explicit InProcessNetwork(GameServer& server);
    /// Hands the server what is still to be sent, so that quitting loses no request.
    ~InProcessNetwork() override;
    InProcessNetwork(const InProcessNetwork&) = delete;
    InProcessNetwork& operator=(const InProcessNetwork&) = delete;

    void post(const std::string& path, const std::string& form, ReplyHandler onReply) override;
    /// Sends what was posted since the last delivery, and hands over its replies.
    void deliver() override;

private:
    GameServer& _server;
    std::vector<GameServer::Posted> _posted;
    std::vector<ReplyHandler> _handlers; ///< one for each posted request
};

} // namespace tessaloom::server
