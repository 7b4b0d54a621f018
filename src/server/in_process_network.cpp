#include "server/in_process_network.h"

#include <utility>

namespace tessaloom::server {

InProcessNetwork::InProcessNetwork(GameServer& server) : _server(server) {}

void InProcessNetwork::post(const std::string& path, const std::string& form, ReplyHandler onReply)
{
    _replies.push_back({_server.handle(path, form), std::move(onReply)});
}

void InProcessNetwork::deliver()
{
    for (const Reply& reply : std::exchange(_replies, {})) reply.handler(reply.body);
}

} // namespace tessaloom::server
