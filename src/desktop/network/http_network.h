#pragma once

#include "desktop/network/base_url.h"
#include "platform/network.h"

#include <memory>
#include <vector>

namespace tessaloom::desktop {

/// The road to a game server over HTTP or HTTPS. A request that fails is told in one line on standard error.
///
/// The requests of one delivery go one after another, each once the one before it is over, since a server that
/// answers them side by side could take them in any order. Those of different deliveries go side by side.
class HttpNetwork final : public platform::Network {
public:
    /// The size in bytes above which a reply counts as a failure; a full ranking has about three thousand.
    static constexpr std::size_t longestReply = 256 * 1024;

    /// Throws std::runtime_error, with one line for the player, unless the address is a plain http or https one.
    explicit HttpNetwork(const std::string& baseUrl);
    ~HttpNetwork() override;

    void post(const std::string& path, const std::string& form, ReplyHandler onReply) override;
    void deliver() override;

private:
    class Session;
    class Transfer;

    /// Starts each transfer whose turn has come.
    void startDue();
    /// Moves the transfers along, and notes which of them are over.
    void advance();

    BaseUrl _baseUrl;
    std::unique_ptr<Session> _session;
    std::vector<std::unique_ptr<Transfer>> _transfers; ///< in the order they were posted, until they are over
    int _delivery = 0;                                 ///< the number of deliveries so far
};

} // namespace tessaloom::desktop
