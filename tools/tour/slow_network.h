#pragma once

#include "platform/network.h"

#include <deque>

namespace tessaloom::tour {

/// Keeps every reply for a while, so that the pages which wait for one can be seen.
class SlowNetwork final : public platform::Network {
public:
    static constexpr int delayFrames = 24;

    /// With `announcesUpdate`, the server seems to know of a newer version of the game.
    SlowNetwork(platform::Network& inner, bool announcesUpdate) : _inner(inner), _announcesUpdate(announcesUpdate) {}

    void post(const std::string& path, const std::string& form, ReplyHandler onReply) override;
    void deliver() override;

private:
    struct Reply {
        int dueFrame;
        std::string body;
        ReplyHandler handler;
    };

    platform::Network& _inner;
    bool _announcesUpdate;
    int _frame = 0;
    std::deque<Reply> _replies;
};

} // namespace tessaloom::tour
