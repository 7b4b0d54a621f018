/*
 * Sends balance changes to the server and acts on the accepted replies. A request takes its path
 * and field names from a table by currency. Its reply must be ok and hold a believable total; then
 * the total is saved, a waiting flow moves on and the request's own handler runs, in that order,
 * so the handlers run after the save.
 */
#include "game/online/server_client.h"

#include <algorithm>

namespace tessaloom::game {
namespace {

/// How the server spells one currency's requests.
struct BalanceWords {
    std::string_view pathStem, amountField, totalField;
};

// Looked up by currency, so the rows must follow the order of the Currency values. Adding gold
// uses the path ending in Gold_Proc1, spending it the one ending in Gold_Proc2.
constexpr Numbered<BalanceWords, currencyCount> balanceWords{{{
    {"/tessaloom/Zizod_Proc", "dr", "cash"},
    {"/Tessaloom/Gold_Proc", "gold", "gold"},
    {"/Tessaloom/Jewel_Proc", "jw", "jewel"},
    {"/Tessaloom/Life_Proc", "le", "life"},
}}};

} // namespace

bool isOk(const Json& reply)
{
    return reply.field("result").text() == "ok";
}

std::optional<int> amountOf(const Json& value)
{
    const auto number = value.number();
    return number && *number >= -largestAmount && *number <= largestAmount ? number : std::nullopt;
}

ServerClient::ServerClient(platform::Network& network, const Account& account, SaveRecord& save,
                           const MessageDialog& dialog)
    : _network(network), _account(account), _save(save), _dialog(dialog)
{
}

void ServerClient::post(std::string_view path, const platform::Form& form, std::function<void(const Json&)> onReply)
{
    _network.post(std::string(path), platform::encodeForm(form),
                  [onReply = std::move(onReply)](const std::string& body) { onReply(Json::parse(body)); });
}

void ServerClient::tessaloomAdd(Currency currency, int amount, std::string_view reasonTag, Handler onOk)
{
    changeBalance({Direction::Add, currency}, amount, reasonTag, std::move(onOk));
}

void ServerClient::tessaloomUse(Currency currency, int amount, std::string_view reasonTag, Handler onOk)
{
    changeBalance({Direction::Use, currency}, amount, reasonTag, std::move(onOk));
}

void ServerClient::continueOn(BalanceKind kind, DialogPage waitPage, Handler next)
{
    _continuations.push_back({kind, waitPage, std::move(next)});
}

void ServerClient::afterEvery(BalanceKind kind, Handler handler)
{
    _continuations.push_back({kind, std::nullopt, std::move(handler)});
}

void ServerClient::changeBalance(BalanceKind kind, int amount, std::string_view reasonTag, Handler onOk)
{
    const BalanceWords& words = balanceWords[kind.currency];
    const platform::Form form{{"uid", std::to_string(_account.tqMyGameNum)},
                              {std::string(words.amountField), std::to_string(amount)},
                              {"ex", std::string(reasonTag)}};
    const std::string path = std::string(words.pathStem) + (kind.direction == Direction::Add ? "1" : "2");
    // The reference to words outlives the call because the table is static; the client itself must
    // outlive its open requests.
    post(path, form, [this, kind, &words, onOk = std::move(onOk)](const Json& reply) {
        const auto total = amountOf(reply.field(words.totalField));
        // A refused or unreadable reply saves no total and runs no handler.
        if (!isOk(reply) || !total) return;
        _save.saveTotal(kind.currency, *total);
        continueFlows(kind);
        if (onOk) onOk();
    });
}

void ServerClient::continueFlows(BalanceKind kind)
{
    // Picks one row before running it: the handler may turn the dialog to another page, and a
    // later row waiting on that page must not move on with the same reply.
    const auto waiting = std::ranges::find_if(_continuations, [&](const Continuation& row) {
        return row.kind == kind && row.waitPage && _dialog.shows(*row.waitPage);
    });
    if (waiting != _continuations.end()) waiting->handler();
    // These handlers must not register continuations, as a growing vector would invalidate the
    // loop.
    for (const Continuation& row : _continuations)
        if (row.kind == kind && !row.waitPage) row.handler();
}

} // namespace tessaloom::game
