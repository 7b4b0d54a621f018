/*
 * Collects requests and their reply handlers in two parallel vectors, then gives the server the
 * whole batch in one call and matches replies to handlers by index.
 */
#include "server/in_process_network.h"

#include <utility>

namespace tessaloom::server {

InProcessNetwork::InProcessNetwork(GameServer& server) : _server(server) {}

InProcessNetwork::~InProcessNetwork()
{
    // The replies are dropped, so no handler runs during destruction.
    if (!_posted.empty()) _server.handleTogether(_posted);
}

void InProcessNetwork::post(const std::string& path, const std::string& form, ReplyHandler onReply)
{
    _posted.push_back({path, form});
    _handlers.push_back(std::move(onReply));
}

void InProcessNetwork::deliver()
{
    if (_posted.empty()) return;
    const std::vector<std::string> replies = _server.handleTogether(std::exchange(_posted, {}));
    // The handlers may post, and what they post waits for the next delivery.
    const std::vector<ReplyHandler> handlers = std::exchange(_handlers, {});
    // Needs one reply per request, in posting order.
    for (std::size_t index = 0; index < handlers.size(); ++index) handlers[index](replies[index]);
}

} // namespace tessaloom::server
