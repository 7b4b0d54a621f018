#pragma once

#include "game/data/save_record.h"
#include "game/data/state/account.h"
#include "game/dialogs/message_dialog.h"
#include "platform/form.h"
#include "platform/json.h"
#include "platform/network.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaloom::game {

using platform::Json;

enum class Direction { Add, Use };

/// One of the eight requests that change a total.
struct BalanceKind {
    Direction direction;
    Currency currency;

    bool operator==(const BalanceKind&) const = default;
};

/// Whether the server did what was asked.
bool isOk(const Json& reply);
/// A total or count from a reply; nothing when it is missing, no number or beyond belief.
std::optional<int> amountOf(const Json& value);

/// The game's half of the talk with its server.
///
/// The server owns the wallet: each "ok" reply's total replaces the local one. A reply is not tied to the flow that
/// asked for it. It moves on whichever flow waits for its kind, as the dialog's page tells.
class ServerClient {
public:
    ServerClient(platform::Network& network, const Account& account, SaveRecord& save, const MessageDialog& dialog);

    /// Sends any request. A reply that is not JSON arrives as null, and a lost one never arrives.
    void post(std::string_view path, const platform::Form& form, std::function<void(const Json&)> onReply);

    /// Asks the server to add to a total. `onOk` runs last, when this very request has been answered "ok".
    void tessaloomAdd(Currency currency, int amount, std::string_view reasonTag, Handler onOk = {});
    /// The same for taking away; the amount is negative.
    void tessaloomUse(Currency currency, int amount, std::string_view reasonTag, Handler onOk = {});

    /// Lets a reply of this kind move a flow on, if the dialog shows that wait page when it arrives.
    void continueOn(BalanceKind kind, DialogPage waitPage, Handler next);
    /// Runs after every "ok" reply of this kind, whatever shows.
    void afterEvery(BalanceKind kind, Handler handler);

private:
    struct Continuation {
        BalanceKind kind;
        std::optional<DialogPage> waitPage;
        Handler handler;
    };

    void changeBalance(BalanceKind kind, int amount, std::string_view reasonTag, Handler onOk);
    void continueFlows(BalanceKind kind);

    platform::Network& _network;
    const Account& _account;
    SaveRecord& _save;
    const MessageDialog& _dialog;
    std::vector<Continuation> _continuations;
};

} // namespace tessaloom::game
