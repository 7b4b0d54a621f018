/*
 * Puts the same requests to a game server in process and over HTTP, and expects the same results.
 * The fixture owns the game, its clock and a first account, and opens the road that the test
 * parameter names. Tests mostly work through the client, but post to the bare network where the
 * order or timing of replies matters. Uids count up from 1 as accounts are made, and several tests
 * rely on that when they write them out.
 */
#include "desktop/network/http_network.h"
#include "server/client.h"
#include "server/in_process_network.h"
#include "server_http/http_server.h"
#include "support/deliver_until.h"

#include <gmock/gmock.h>

#include <atomic>
#include <climits>

namespace tessaloom::test {
namespace {

using platform::encodeForm;
using platform::Form;
using platform::Json;

/// Every request must behave alike by either road.
class Requests : public testing::TestWithParam<std::string> {
protected:
    // Runs while the fixture's members are being initialised, so game and http must be declared
    // before network. The HTTP server is kept in http because the network gets only its URL, and
    // the server has to outlive this call.
    std::unique_ptr<platform::Network> openRoad()
    {
        if (GetParam() == "InProcess") return std::make_unique<server::InProcessNetwork>(game);
        return std::make_unique<desktop::HttpNetwork>(http.emplace(game).url());
    }

    // Atomic so that a test can move the clock while a server thread reads it. It holds only a
    // pointer, so the text must live on, as a literal does.
    std::atomic<const char*> now = "2015-03-07 09:55:41";
    server::GameServer game{
        {.coupons = {"GIFT_1", "GIFT2"}, .clock = [this] { return now.load(); }, .appVersion = "1.2.3"}};
    std::optional<server::HttpServer> http;
    std::unique_ptr<platform::Network> network = openRoad();
    Client client{*network};
    // The first account of a new game, hence uid 1.
    Account account = client.makeAccount();
};

INSTANTIATE_TEST_SUITE_P(Road, Requests, testing::Values("InProcess", "Http"),
                         [](const auto& road) { return road.param; });

TEST_P(Requests, ANewAccountHasFullLifeAndNothingElse)
{
    const Account second = client.makeAccount();
    EXPECT_THAT(second.key, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(second.key, account.key);

    // The clock moves only after the account is made, which sets the current time in the reply
    // apart from the account's own two times.
    now = "2015-03-08 00:00:01";
    // The expected text goes through the same parser and writer as the reply, so its line breaks
    // and spaces make no difference.
    EXPECT_EQ(client.ask(loadInfoPath, {{"key", second.key}}).text(), Json::parse(R"({
        "result": "ok", "tqCurrentTimeNum": "2015-03-08 00:00:01", "tqIsVersion": "1.2.3",
        "data": [{
            "uid": 2, "userid": "Dreamer", "isEvent": 0,
            "tqZizodNum": 0, "tqGoldNum": 0, "tqJewelNum": 0, "myTqLifeNum": 3000, "tqMyExpNum": 0,
            "tqGameAreaNum": 1, "tqGameStageNum": 1, "tqGameDragonAreaNum": 1, "tqGameDragonStageNum": 1,
            "tqGameAroundNum": 0, "tqGameWinNum": 0, "tqGameLoseNum": 0,
            "tqGameLastTime": "2015-03-07 09:55:41", "regidate": "2015-03-07 09:55:41"
        }]})")
                                                                          .text());
}

TEST_P(Requests, ATotalIsTheSumOfItsChangesEvenPastFullOrBelowZero)
{
    const Account bystander = client.makeAccount();
    const std::string untouched = client.record(bystander).text();

    for (const Currency& currency : currencies) {
        int total = currency.start;
        // Gold goes to 600, 600, -3400 and -3399. Life starts at 3000 and goes to 3600, 3600, -400
        // and -399, so it passes both its full value and zero.
        for (const int amount : {600, 0, -4000, 1}) {
            total += amount;
            EXPECT_EQ(client.change(account, currency, amount).field(currency.totalField).number(), total);
        }
    }
    // Read only after all the changes, so that one which spilled over into another currency would
    // show.
    for (const Currency& currency : currencies)
        EXPECT_EQ(client.record(account).field(currency.recordField).number(), currency.start - 3399);
    EXPECT_EQ(client.record(bystander).text(), untouched);
}

TEST_P(Requests, OnlyLifeRequestsMoveTheLastPlayTime)
{
    const auto lastPlay = [&] { return client.record(account).field("tqGameLastTime").text(); };

    // Taking life and giving it both set the time.
    for (const auto& [time, amount] : {std::pair("2015-03-07 10:00:00", -600), std::pair("2015-03-07 10:10:00", 600)}) {
        now = time;
        client.change(account, life, amount);
        EXPECT_EQ(lastPlay(), time);
    }

    now = "2015-03-07 11:00:00";
    client.change(account, gold, 5);
    client.ask(resultPath, battleReport(account.uid, true));
    // Life is back at 3000 here, so adding INT_MAX would overflow an int. The refusal must leave
    // the time alone as well.
    EXPECT_FALSE(isOk(client.change(account, life, INT_MAX)));
    EXPECT_EQ(lastPlay(), "2015-03-07 10:10:00");
    EXPECT_EQ(client.record(account).field("regidate").text(), "2015-03-07 09:55:41");
}

TEST_P(Requests, ABattleReplacesThePositionsAndAddsTheRest)
{
    // Area 16 is accepted with stage 1, whereas the test of bad requests has it refused with stage
    // 8.
    const Form allCleared = with(with(battleReport(account.uid, true), "tqGameAreaNum", "16"), "tqGameStageNum", "1");
    // The later reports put the area back from 16 to 4, so a position is replaced even by a lower
    // one.
    for (const Form& report : {allCleared, battleReport(account.uid, true), battleReport(account.uid, false)})
        EXPECT_TRUE(isOk(client.ask(resultPath, report)));

    const Json record = client.record(account);
    // Three reports of 57 experience make 171.
    const std::map<std::string, int> expected = {
        {"tqGameAreaNum", 4}, {"tqGameStageNum", 8},  {"tqGameDragonAreaNum", 2}, {"tqGameDragonStageNum", 16},
        {"tqMyExpNum", 171},  {"tqGameAroundNum", 3}, {"tqGameWinNum", 2},        {"tqGameLoseNum", 1}};
    for (const auto& [field, value] : expected) EXPECT_EQ(record.field(field).number(), value) << field;
}

TEST_P(Requests, TheRankingIsTheBestThirtyByWinsThenByFewestLosses)
{
    // Makes uids 2 to 33, so there are three accounts more than the ranking shows.
    for (int made = 1; made < 33; ++made) client.makeAccount();
    for (const char* winner : {"33", "33", "5", "32"}) client.ask(resultPath, battleReport(winner, true));
    // Uid 33 now has two wins and a loss, uid 5 a win and a loss, and uid 32 a win alone, which
    // puts 32 ahead of 5.
    for (const char* loser : {"33", "5"}) client.ask(resultPath, battleReport(loser, false));

    const Json rank = client.ask(rankPath, {}).field("rank");
    EXPECT_EQ(rank.size(), 30U);
    EXPECT_EQ(rank.element(0).text(),
              R"({"tqGameAroundNum":3,"tqGameLoseNum":1,"tqGameWinNum":2,"uid":33,"userid":"Dreamer"})");
    EXPECT_EQ(rank.element(1).field("uid").number(), 32);
    EXPECT_EQ(rank.element(2).field("uid").number(), 5);
    // The accounts without a battle are tied, and uid 1 comes first among them.
    EXPECT_EQ(rank.element(3).field("uid").number(), 1);
}

TEST_P(Requests, ACouponIsGoodOnceAndAnAccountSpendsOne)
{
    const Account second = client.makeAccount();

    // The case of a code matters.
    EXPECT_EQ(client.spendCoupon(account, "gift_1"), "NotFoundCoupon");
    // An unknown account must not use the coupon up, as the next line still spends it.
    EXPECT_NE(client.spendCoupon({.uid = "99"}, "GIFT_1"), "ok");
    EXPECT_EQ(client.spendCoupon(account, "GIFT_1"), "ok");
    EXPECT_EQ(client.spendCoupon(second, "GIFT_1"), "UseCounpon");
    EXPECT_EQ(client.spendCoupon(account, "GIFT2"), "Exist Use coupon");
    // The refusal just before left GIFT2 unspent.
    EXPECT_EQ(client.spendCoupon(second, "GIFT2"), "ok");
    EXPECT_EQ(client.record(account).field("tqGoldNum").number(), 0) << "the game asks for the reward by itself";
}

TEST_P(Requests, ABadRequestIsRefusedAndChangesNothing)
{
    // Leaves gold at 1, life at -1 and experience at 57, so that the largest amounts below would
    // push each total just out of the range of an int.
    client.change(account, gold, 1);
    client.change(account, life, -3001);
    client.ask(resultPath, battleReport(account.uid, true));
    // The ranking is included because an account made by mistake would appear there and not in the
    // first account's record.
    const auto everything = [&] { return client.record(account).text() + client.ask(rankPath, {}).text(); };
    const std::string before = everything();

    // Area 9 differs from the stored 4, so even a report that was applied only in part would show.
    // A report covers one won battle, so two battles, or a loss beside the win, contradict it.
    const auto report = [&](const char* name, const char* value) {
        return encodeForm(with(with(battleReport(account.uid, true), "tqGameAreaNum", "9"), name, value));
    };
    const std::string addGold = gold.path(1);
    // 4294967301 is 2 to the power of 32 plus 5, and would pass for 5 if cut to 32 bits. Minus 5
    // on the adding path and plus 5 on the taking path have the wrong sign. The key followed by
    // %00 would match if it were compared only up to its null byte.
    const std::vector<std::pair<std::string, std::string>> requests = {
        {"/tessaloom/Gold_Proc1", "uid=1&gold=5&ex=a"},
        {addGold, ""},
        {addGold, "uid=1&gold=5"},
        {addGold, "uid=1&gold=5&ex=%zz"},
        {addGold, "uid=1&gold=5&gold=6&ex=a"},
        {addGold, "uid=2&gold=5&ex=a"},
        {addGold, "uid=1+OR+1&gold=5&ex=a"},
        {addGold, "uid=1&gold=5.5&ex=a"},
        {addGold, "uid=1&gold=-5&ex=a"},
        {addGold, "uid=1&gold=4294967301&ex=a"},
        {addGold, "uid=1&gold=2147483647&ex=a"},
        {addGold, "uid=1&gold=1000000000&ex=a"}, // a total that the game would not load
        {addGold, "uid=1&gold=5&ex=" + std::string(100'000, 'a')},
        {gold.path(-1), "uid=1&gold=5&ex=a"},
        {life.path(-1), "uid=1&le=-2147483648&ex=a"},
        {makeIdPath, "userGameName=chess&language=en"},
        {loadInfoPath, "key="},
        {loadInfoPath, "key=" + account.key + "%00"},
        {couponPath, "uid=1&cp=GIFT2&lg=peek"},
        {resultPath, report("uid", "2")},
        {resultPath, report("tqGameAreaNum", "0")},
        {resultPath, report("tqGameAreaNum", "16")},
        {resultPath, report("tqGameStageNum", "21")},
        {resultPath, report("tqGameDragonAreaNum", "7")},
        {resultPath, report("tqGameDragonStageNum", "17")},
        {resultPath, report("tqMyExpNum", "-1")},
        {resultPath, report("tqMyExpNum", "2147483647")},
        {resultPath, report("tqGameAroundNum", "2")},
        {resultPath, report("tqGameLoseNum", "1")},
    };
    for (const auto& [path, body] : requests) {
        // Cut to 200 characters because one body holds 100,000 letters.
        SCOPED_TRACE(path + " " + body.substr(0, 200));
        // Uses send and not ask, since these bodies are malformed on purpose and must go out as
        // they are.
        EXPECT_EQ(client.send(path, body).field("result").text(), "error");
        // Stops at the first change, as it would make the later comparisons fail too.
        ASSERT_EQ(everything(), before);
    }
}

TEST_P(Requests, RequestsPostedTogetherAreTakenInTheirOrderAndARefusalUndoesItselfAlone)
{
    // Only prepares a path and a body, so that the loop below can post all four before any reply
    // is delivered.
    const auto change = [&](long long amount) {
        return std::pair{gold.path(amount), encodeForm(gold.form(account.uid, amount))};
    };
    const std::pair<std::string, std::string> requests[] = {
        change(5), change(-9), {gold.path(1), "uid=" + account.uid + "&gold=5.5&ex=a"}, change(7)};
    std::vector<std::string> results;
    for (const auto& [path, body] : requests)
        network->post(path, body, [&](const std::string& reply) {
            const Json answer = Json::parse(reply);
            results.push_back(answer.field("result").text() + " " + answer.field("gold").text());
        });
    ASSERT_TRUE(deliverUntil(*network, [&] { return results.size() == std::size(requests); }));
    // Gold goes to 5, then 5 - 9 = -4, stays there through the refusal, and ends at -4 + 7 = 3.
    // The refusal has no gold field, which reads as empty text after the space.
    EXPECT_THAT(results, testing::ElementsAre("ok 5", "ok -4", "error ", "ok 3"));
}

TEST_P(Requests, AReplyComesOnceAndNeverDuringTheCallThatAskedForIt)
{
    int replies = 0;
    network->post(rankPath, "", [&](const std::string&) {
        ++replies;
        // Posts from inside a callback, where the second reply must not arrive before this call
        // returns either.
        network->post(rankPath, "", [&](const std::string&) { ++replies; });
    });
    EXPECT_EQ(replies, 0);

    for (const int expected : {1, 2}) {
        // Waits for at least the expected count, so that the exact comparison after it can catch a
        // surplus reply.
        ASSERT_TRUE(deliverUntil(*network, [&] { return replies >= expected; }));
        EXPECT_EQ(replies, expected);
    }
    // One more delivery would bring out a reply that was handed over twice.
    network->deliver();
    EXPECT_EQ(replies, 2);
}

} // namespace
} // namespace tessaloom::test
