#pragma once

#include <functional>
#include <string>

namespace tessaloom::platform {

/// The road to the game server.
///
/// A request leaves with the next delivery, once the game has saved what it did before posting it. The requests
/// posted between two deliveries belong together, and reach the server in the order they were posted.
class Network {
public:
    using ReplyHandler = std::function<void(const std::string& body)>;

    virtual ~Network() = default;

    /// Posts a URL-encoded form with the next delivery, and returns at once. A request that fails is never answered.
    virtual void post(const std::string& path, const std::string& form, ReplyHandler onReply) = 0;
    /// Sends what was posted since the last delivery, and hands over the replies that have arrived, without waiting.
    /// What their handlers post leaves with the next delivery.
    virtual void deliver() = 0;
};

} // namespace tessaloom::platform
