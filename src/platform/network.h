#pragma once

#include <functional>
#include <string>

namespace tessaloom::platform {

/// The road to the game server.
class Network {
public:
    using ReplyHandler = std::function<void(const std::string& body)>;

    virtual ~Network() = default;

    /// Posts a URL-encoded form and returns at once. A request that fails is never answered.
    virtual void post(const std::string& path, const std::string& form, ReplyHandler onReply) = 0;
    /// Hands over the replies that have arrived, without waiting. What their handlers post is answered later.
    virtual void deliver() = 0;
};

} // namespace tessaloom::platform
