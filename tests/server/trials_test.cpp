/*
 * Floods a server with made-up requests and checks that the accounts' records match what its "ok"
 * replies add up to. A `RequestMaker` drafts requests, the test sends them and hands each one with
 * its reply to `note`, and `expectTheSums` compares the totals with the records at the end. One
 * test sends faulty requests from a single thread, the other sound ones from 64 threads over HTTP.
 * A change to these accounts that bypasses `note` would make the sums wrong.
 */
#include "desktop/network/http_network.h"
#include "server/client.h"
#include "server/in_process_network.h"
#include "server_http/http_server.h"
#include "support/temp_folder.h"
#include "support/trial_scale.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <random>

namespace tessaloom::test {
namespace {

using platform::Form;
using platform::Json;

struct Request {
    std::string path;
    std::string body;
};

/// Makes up requests for the first few accounts.
class RequestMaker {
public:
    // Drafts name users 1 to 4, so the fixture's accounts, the first in a new database, must get
    // these numbers.
    static constexpr int accountCount = 4;

    explicit RequestMaker(unsigned seed) : _random(seed) {}

    Request sound()
    {
        const auto [path, form] = draft();
        return {path, platform::encodeForm(form)};
    }

    /// A sound request, most often with a fault or two.
    Request fuzzed()
    {
        // The values try different edges: odd spellings of numbers, the ends of the 32-bit range
        // and beyond, quotes that could break an SQL statement, bytes that are not UTF-8. The
        // explicit length 2 keeps the zero byte after the "1", which would otherwise end the text.
        static const std::vector<std::string> oddValues = {"",
                                                           "0",
                                                           "-0",
                                                           "-1",
                                                           "+1",
                                                           " 1",
                                                           "1e3",
                                                           "0x10",
                                                           "NaN",
                                                           "007",
                                                           "16",
                                                           "21",
                                                           "2147483647",
                                                           "2147483648",
                                                           "-2147483648",
                                                           "99999999999999999999",
                                                           "1' OR '1'='1",
                                                           "\xff\xfe",
                                                           "GIFT",
                                                           std::string("1\0", 2),
                                                           std::string(5000, '9')};

        auto [path, form] = draft();
        // The form stays as drafted, so it may now belong to another kind of request.
        if (oneIn(10)) path = draft().first;
        if (oneIn(30)) scramble(path);
        // An empty form, as a rank request has, offers no field to pick, and `below(0)` would
        // divide by zero.
        if (!form.empty()) {
            if (oneIn(2)) pick(form).second = pick(oddValues);
            if (oneIn(15)) form.push_back(pick(form));
            if (oneIn(15)) form.erase(form.begin() + below(form.size()));
        }
        std::string body = platform::encodeForm(form);
        if (oneIn(4)) scramble(body);
        // The added 1 allows every length from 0 to the whole body and keeps the divisor above
        // zero when the body is empty.
        if (oneIn(15)) body.resize(below(body.size() + 1));
        return {path, body};
    }

private:
    int below(std::size_t count) { return static_cast<int>(_random() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    // For a vector or a string the result is a reference into the list, so callers can assign to
    // the picked item. The list must not be empty.
    template <typename List>
    auto pick(List& list) -> decltype(list[0])
    {
        return list[below(list.size())];
    }

    void scramble(std::string& text)
    {
        if (!text.empty()) pick(text) = static_cast<char>(below(256));
    }

    std::pair<std::string, Form> draft()
    {
        const std::string uid = std::to_string(1 + below(accountCount));
        // Of 16 equal chances, one each goes to the first four cases, two to battle reports and
        // ten to changes of a balance.
        switch (below(16)) {
        case 0: return {makeIdPath, {{"userGameName", "tessaloom"}, {"language", "en"}}};
        case 1: return {loadInfoPath, {{"key", "0123456789abcdef0123456789abcdef"}}};
        case 2: return {rankPath, {}};
        case 3: return {couponPath, {{"uid", uid}, {"cp", "GIFT"}, {"lg", "couponuse"}}};
        case 4:
        case 5: return {resultPath, battleReport(uid, oneIn(2))};
        default:
            const Currency& currency = pick(currencies);
            // From -1000 for a draw of 0 to 1000 for a draw of 2000, zero included.
            const int amount = below(2001) - 1000;
            return {currency.path(amount), currency.form(uid, amount)};
        }
    }

    std::mt19937 _random;
};

/// A server, and the test's own sums of every change that it answered "ok".
class ServerTrial : public testing::Test {
protected:
    ServerTrial()
    {
        for (Account& account : accounts) {
            account = client.makeAccount();
            for (const Currency& currency : currencies) sums[account.uid][currency.recordField] = currency.start;
        }
    }

    void note(const Request& request, const Json& reply)
    {
        const std::lock_guard lock(mutex);
        ++results[reply.field("result").text()];
        if (!isOk(reply)) return;

        const Form form = platform::decodeForm(request.body).value();
        const std::map<std::string, std::string> fields(form.begin(), form.end());
        const auto add = [&](const std::string& recordField, const std::string& amountField) {
            // Reading the uid as a number books an accepted spelling such as "+1" under "1", the
            // key that `expectTheSums` looks up.
            sums[std::to_string(std::stoi(fields.at("uid")))][recordField] += std::stoll(fields.at(amountField));
        };
        for (const Currency& currency : currencies)
            if (request.path.starts_with(currency.pathStem)) add(currency.recordField, currency.amountField);
        if (request.path == resultPath)
            for (const char* field : {"tqMyExpNum", "tqGameAroundNum", "tqGameWinNum", "tqGameLoseNum"})
                add(field, field);
    }

    // Reads the sums without the lock, so every thread that calls `note` must have ended.
    void expectTheSums()
    {
        for (const Account& account : accounts) {
            const Json record = client.record(account);
            for (const auto& [field, sum] : sums[account.uid])
                EXPECT_EQ(record.field(field).text(), std::to_string(sum)) << field << " of account " << account.uid;
        }
        std::cout << results["ok"] << " requests answered \"ok\", " << results["error"] << " refused\n";
        // Printing created both keys if they were missing, so a third key means that some reply
        // had another result.
        EXPECT_EQ(results.size(), 2U) << "a reply was neither";
        EXPECT_GT(results["ok"], 0);
    }

    TempFolder folder;
    server::GameServer game{{.databaseFile = folder.file(server::GameServer::databaseName), .coupons = {"GIFT"}}};
    server::InProcessNetwork network{game};
    Client client{network};
    std::array<Account, RequestMaker::accountCount> accounts;

    std::mutex mutex;
    std::map<std::string, std::map<std::string, long long>> sums; ///< by user number, then by field of the record
    std::map<std::string, int> results;
};

TEST_F(ServerTrial, FuzzedRequestsChangeOnlyWhatWasAnsweredOk)
{
    RequestMaker maker(1);
    for (int left = 5000 * trialScale(); left > 0; --left) {
        const Request request = maker.fuzzed();
        note(request, client.send(request.path, request.body));
    }
    expectTheSums();
}

TEST_F(ServerTrial, SixtyFourClientsAtOnceLoseNoChange)
{
    const server::HttpServer http(game);
    const int requestsEach = 10 * trialScale();

    std::vector<std::thread> players;
    // Each thread has its own seed and network. The seed is captured by value because the loop
    // goes on changing it.
    for (unsigned seed = 0; seed < 64; ++seed)
        players.emplace_back([&, seed, road = std::make_unique<desktop::HttpNetwork>(http.url())] {
            RequestMaker maker(seed);
            for (int sent = 0; sent < requestsEach; ++sent) {
                const Request request = maker.sound();
                const Json reply = Client(*road).send(request.path, request.body);
                // The coupon can be spent only once, and the drafted key need not belong to an
                // account, so these two kinds may be refused.
                EXPECT_TRUE(isOk(reply) || request.path == couponPath || request.path == loadInfoPath) << reply.text();
                note(request, reply);
            }
        });
    for (std::thread& player : players) player.join();
    expectTheSums();
}

} // namespace
} // namespace tessaloom::test
