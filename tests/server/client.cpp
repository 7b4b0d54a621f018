/*
 * Lets a test talk to a game server one call at a time. Requests pass through send, which posts
 * the body and keeps delivering until the reply is there; ask encodes a form for it. An account
 * gets its key first, since reading its record takes the key, and the record then supplies the uid
 * that changes and coupons need.
 */
#include "server/client.h"

#include "support/deliver_until.h"

#include <gtest/gtest.h>

namespace tessaloom::test {

using platform::Form;
using platform::Json;

bool isOk(const Json& reply)
{
    return reply.field("result").text() == "ok";
}

Form battleReport(const std::string& uid, bool won)
{
    return {{"uid", uid},
            {"tqGameAreaNum", "4"},
            {"tqGameStageNum", "8"},
            {"tqGameDragonAreaNum", "2"},
            {"tqGameDragonStageNum", "16"},
            {"tqMyExpNum", "57"},
            {"tqGameAroundNum", "1"},
            {"tqGameWinNum", won ? "1" : "0"},
            {"tqGameLoseNum", won ? "0" : "1"}};
}

Form with(Form form, const std::string& name, const std::string& value)
{
    // A name that the form lacks changes nothing; no field is added.
    for (auto& field : form)
        if (field.first == name) field.second = value;
    return form;
}

Json Client::send(const std::string& path, const std::string& body)
{
    // Shared with the callback, which may still run after the wait has given up and this call has
    // returned.
    const auto reply = std::make_shared<std::optional<Json>>();
    _network.post(path, body, [reply](const std::string& text) { *reply = Json::parse(text); });
    EXPECT_TRUE(deliverUntil(_network, [&] { return reply->has_value(); })) << path;
    return reply->value_or(Json());
}

Json Client::ask(const std::string& path, const Form& form)
{
    return send(path, platform::encodeForm(form));
}

Account Client::makeAccount()
{
    Account account = {.key = ask(makeIdPath, {{"userGameName", "tessaloom"}, {"language", "ko"}}).field("key").text()};
    account.uid = record(account).field("uid").text();
    return account;
}

Json Client::record(const Account& account)
{
    const Json reply = ask(loadInfoPath, {{"key", account.key}});
    EXPECT_TRUE(isOk(reply)) << reply.text();
    return reply.field("data").element(0);
}

Json Client::change(const Account& account, const Currency& currency, long long amount)
{
    // The sign counts twice: -600 picks the path ending in 2 and is also sent as -600.
    return ask(currency.path(amount), currency.form(account.uid, amount));
}

std::string Client::spendCoupon(const Account& account, const std::string& code)
{
    const Json reply = ask(couponPath, {{"uid", account.uid}, {"cp", code}, {"lg", "couponuse"}});
    return isOk(reply) ? "ok" : reply.field("message").text();
}

} // namespace tessaloom::test
