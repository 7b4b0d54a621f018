/*
 * Runs the server as a program of its own and judges it by its printed lines, its exit status and
 * its replies over HTTP. A test learns the address from the first line printed, which also tells
 * it that the server is up. The data folder belongs to the test and not to the program, so one
 * test can kill the server again and again and hold each new start to what the last one had
 * answered.
 */
#include "desktop/network/http_network.h"
#include "server/client.h"
#include "support/deliver_until.h"
#include "support/program.h"
#include "support/temp_folder.h"
#include "support/trial_scale.h"

#include <gmock/gmock.h>

#include <csignal>
#include <random>
#include <utility>

namespace tessaloom::test {
namespace {

/// A running tessaloom-server.
class ServerProgram : public Program {
public:
    ServerProgram(const TempFolder& folder, const Arguments& arguments)
        : Program(joined({TESSALOOM_SERVER_PROGRAM, "--data-dir", folder.file("data")}, arguments))
    {
    }

    // Uses up a line of output, so it has to be called once and before any other call of line().
    std::string url() const { return line().substr(std::string_view("Listening on ").size()); }
};

TEST(ServerProgram, ServesWhereItSaysUntilItIsToldToStop)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        const TempFolder folder;
        // Port 0 lets the system pick a free port, and url() tells which.
        ServerProgram program(folder, {"--listen", "127.0.0.1:0", "--coupon", "ONE", "--coupon", "TWO"});
        desktop::HttpNetwork network(program.url());
        Client client(network);

        // Each code gets a new account, because an account can spend only one coupon.
        for (const char* code : {"ONE", "TWO"}) EXPECT_EQ(client.spendCoupon(client.makeAccount(), code), "ok");
        EXPECT_THAT(client.ask(loadInfoPath, {{"key", client.makeAccount().key}}).field("tqIsVersion").text(),
                    testing::MatchesRegex(R"([0-9]+\.[0-9]+\.[0-9]+)"));
        EXPECT_EQ(program.stop(signal), 0);
        EXPECT_EQ(program.line(), "");
    }
}

TEST(ServerProgram, BadInputGetsOneLineAndAFailure)
{
    const TempFolder folder;
    const ServerProgram holder(folder, {"--listen", "127.0.0.1:0"});
    // Waits until the holder is up, so that it has the data folder before the third case asks for
    // it.
    holder.url();

    const std::vector<std::pair<Arguments, std::string>> cases = {
        {{"--colour"}, "--colour"}, {{"--listen", "8480"}, "HOST:PORT"}, {{"--listen", "127.0.0.1:0"}, "data folder"}};
    for (const auto& [arguments, complaint] : cases) {
        ServerProgram program(folder, arguments);
        ASSERT_THAT(program.line(), testing::HasSubstr(complaint));
        EXPECT_EQ(program.line(), "");
        EXPECT_EQ(program.wait(), 1);
    }
}

TEST(ServerProgram, KilledAtRandomMomentsItKeepsEveryChangeThatItAnswered)
{
    constexpr int requestsInFlight = 8;
    const TempFolder folder;
    std::mt19937 random(1);
    std::optional<Account> account;
    int answered = 0;
    int sent = 0;

    // At scale 1 this makes six starts, and each but the first checks the kill before it.
    for (int kills = 5 * trialScale(); kills >= 0; --kills) {
        ServerProgram program(folder, {"--listen", "127.0.0.1:0"});
        desktop::HttpNetwork network(program.url());
        Client client(network);
        // Made only once, since the counts have to carry over from one start to the next.
        if (!account) account = client.makeAccount();

        // A request that was cut off may have counted or not, but never in part.
        const platform::Json record = client.record(*account);
        const int wins = record.field("tqGameWinNum").number().value();
        // With 20 reports answered and 28 sent, the record may show 20 to 28 wins.
        ASSERT_GE(wins, answered);
        ASSERT_LE(wins, sent);
        ASSERT_EQ(record.field("tqGameAroundNum").number(), wins);
        ASSERT_EQ(record.field("tqMyExpNum").number(), 57 * wins);

        // Each reply sets off another request, so that the server is always busy when it dies.
        answered = sent = wins;
        // A std::function gives the lambda a name by which the reply's callback can send the next
        // report.
        const std::function<void()> sendReport = [&] {
            ++sent;
            network.post(resultPath, platform::encodeForm(battleReport(account->uid, true)),
                         [&](const std::string& reply) {
                             if (isOk(platform::Json::parse(reply))) ++answered;
                             sendReport();
                         });
        };
        for (int i = 0; i < requestsInFlight; ++i) sendReport();
        // Falls 1 to 30 answers after the wins already stored.
        const int killAt = wins + 1 + static_cast<int>(random() % 30);
        ASSERT_TRUE(deliverUntil(network, [&] { return answered >= killAt; }));
        // SIGKILL cannot be caught, so the program has no chance to save anything on its way out.
        program.stop(SIGKILL);
    }
}

} // namespace
} // namespace tessaloom::test
