#pragma once

#include "platform/network.h"

#include <string_view>
#include <vector>

namespace tessaloom::test {

/// Meddles with the road to the server. A rule covers the requests whose path contains its text ("Gold_Proc2"; the
/// empty text covers all), replaces an earlier rule for them, and lasts through restarts.
class Replies final : public platform::Network {
public:
    using Rewrite = std::function<std::string(const std::string& body)>;

    /// The server acts, but its replies wait for `release`.
    void hold(std::string path = {}) { _rules.push_back({std::move(path), Fate::Held}); }
    /// The server acts, but its replies are lost.
    void drop(std::string path = {}) { _rules.push_back({std::move(path), Fate::Dropped}); }
    /// The requests never reach the server.
    void block(std::string path = {}) { _rules.push_back({std::move(path), Fate::Blocked}); }
    /// The server acts, but the game reads a changed reply.
    void rewrite(std::string path, Rewrite change);
    /// The server acts, but the game reads this reply.
    void replace(std::string path, std::string body);
    /// The requests never reach the server, and the game reads a reply that is not "ok".
    void refuse(std::string path = {}) { _rules.push_back({std::move(path), Fate::Refused}); }
    /// Ends all rules. What is held stays held.
    void restore() { _rules.clear(); }

    /// Lets the held replies to these paths arrive with the next tick, oldest first; the order of calls reorders
    /// them. A reply is held from the first tick after its request. Fails the test when none is.
    void release(std::string_view path = {});
    /// The same for one of them, counted from 0 for the oldest.
    void releaseOne(int place);
    int heldCount() const { return static_cast<int>(_held.size()); }

    /// Stands before the network of a new run, forgetting the replies owed to the last one.
    void connect(platform::Network& network);
    void post(const std::string& path, const std::string& form, ReplyHandler onReply) override;
    void deliver() override;

private:
    enum class Fate { Delivered, Held, Dropped, Blocked, Refused };

    struct Rule {
        std::string path;
        Fate fate = Fate::Delivered;
        Rewrite rewrite;
    };

    struct Reply {
        std::string path, body;
        ReplyHandler handler;
    };

    Rule ruleFor(std::string_view path) const;

    platform::Network* _network = nullptr;
    std::vector<Rule> _rules;
    std::vector<Reply> _held, _due;
};

} // namespace tessaloom::test
