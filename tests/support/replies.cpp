/*
 * Stands between the game and its network and decides each request's fate by the newest rule that
 * fits its path. Refusing and blocking are settled when a request is sent; holding, dropping and
 * rewriting are settled when the server's reply arrives. Refused and released replies gather in
 * _due until the next deliver. A network has to be connected before requests are passed on or
 * delivered.
 */
#include "support/replies.h"

#include <stdexcept>
#include <utility>

namespace tessaloom::test {

void Replies::rewrite(std::string path, Rewrite change)
{
    _rules.push_back({std::move(path), Fate::Delivered, std::move(change)});
}

void Replies::replace(std::string path, std::string body)
{
    rewrite(std::move(path), [body = std::move(body)](const std::string&) { return body; });
}

void Replies::release(std::string_view path)
{
    // Refused replies may already be due, so success is judged by growth. Taking the whole held
    // list out first lets the replies that do not match go back in their old order.
    const std::size_t dueBefore = _due.size();
    for (Reply& reply : std::exchange(_held, {}))
        (reply.path.find(path) == std::string::npos ? _held : _due).push_back(std::move(reply));
    if (_due.size() == dueBefore) throw std::runtime_error("no reply to \"" + std::string(path) + "\" is held");
}

void Replies::releaseOne(int place)
{
    // A place out of range makes at() throw before either list has changed.
    _due.push_back(std::move(_held.at(static_cast<std::size_t>(place))));
    _held.erase(_held.begin() + place);
}

void Replies::connect(platform::Network& network)
{
    _network = &network;
    _held.clear();
    _due.clear();
}

void Replies::post(const std::string& path, const std::string& form, ReplyHandler onReply)
{
    const Fate fate = ruleFor(path).fate;
    if (fate == Fate::Refused) _due.push_back({path, R"({"result":"error"})", onReply});
    if (fate == Fate::Refused || fate == Fate::Blocked) return;

    // The rule is looked up again on arrival, so that it can be set after the start that sent the request.
    _network->post(path, form, [this, path, onReply](const std::string& body) {
        const Rule rule = ruleFor(path);
        if (rule.fate == Fate::Held) _held.push_back({path, body, onReply});
        if (rule.fate == Fate::Delivered) onReply(rule.rewrite ? rule.rewrite(body) : body);
    });
}

void Replies::deliver()
{
    // The due replies are taken out before any handler runs, so what a handler adds to _due waits
    // for the next call.
    const std::vector<Reply> due = std::exchange(_due, {});
    _network->deliver();
    for (const Reply& reply : due) reply.handler(reply.body);
}

Replies::Rule Replies::ruleFor(std::string_view path) const
{
    for (auto rule = _rules.rbegin(); rule != _rules.rend(); ++rule)
        if (path.find(rule->path) != std::string_view::npos) return *rule;
    return {};
}

} // namespace tessaloom::test
