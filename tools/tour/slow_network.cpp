/*
 * Passes each request on at once but queues its reply, and hands it over some calls of deliver
 * later, each call counting as one frame.
 */
#include "tour/slow_network.h"

#include <nlohmann/json.hpp>

namespace tessaloom::tour {
namespace {

std::string withNewerVersion(const std::string& body)
{
    nlohmann::json reply = nlohmann::json::parse(body);
    if (reply.contains("tqIsVersion")) reply["tqIsVersion"] = "99.0.0";
    return reply.dump();
}

} // namespace

void SlowNetwork::post(const std::string& path, const std::string& form, ReplyHandler onReply)
{
    _inner.post(path, form, [this, onReply = std::move(onReply)](const std::string& body) {
        _replies.push_back({_frame + delayFrames, _announcesUpdate ? withNewerVersion(body) : body, onReply});
    });
}

void SlowNetwork::deliver()
{
    _inner.deliver();
    // The delay is the same for all, so the queue is sorted by due frame and only its front needs
    // a test. A reply queued at frame 10 is due at 34.
    for (++_frame; !_replies.empty() && _replies.front().dueFrame <= _frame; _replies.pop_front())
        _replies.front().handler(_replies.front().body);
}

} // namespace tessaloom::tour
