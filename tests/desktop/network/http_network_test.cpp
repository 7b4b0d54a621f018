/*
 * Runs a real web server on a loopback port and posts to it through the network under test.
 * Posting only queues a request; delivering sends what is queued and hands finished replies to
 * their handlers, so the tests keep delivering until what they wait for has happened. Server
 * handlers run on other threads, and promises let a test hold one back or learn what it received.
 */
#include "desktop/network/http_network.h"

#include "support/deliver_until.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <future>

namespace tessaloom::desktop {
namespace {

using httplib::Request;
using httplib::Response;
using test::deliverUntil;
using testing::ElementsAre;
using testing::HasSubstr;

/// A web server on loopback with one path for each way to behave, and a network that leads to it.
class HttpNetworkTest : public testing::Test {
protected:
    HttpNetworkTest()
    {
        // Gives back the content type and the form, so that one reply shows both as the server saw
        // them.
        web.Post("/base/echo", [](const Request& request, Response& response) {
            response.body = request.get_header_value("Content-Type") + " " + request.body;
        });
        web.Post("/base/slow", [this](const Request&, Response& response) {
            // The future of a promise can be taken once, so a test may use this path a single
            // time. The time limit lets the server end even if a failed test never opens the gate.
            gate.get_future().wait_for(std::chrono::minutes(1));
            response.body = "at last";
        });
        web.Post("/base/note", [this](const Request& request, Response&) { noted.set_value(request.body); });
        // One byte more than the longest reply that is taken.
        web.Post("/base/huge",
                 [](const Request&, Response& response) { response.body.assign(HttpNetwork::longestReply + 1, ' '); });
        // Leads to a path that works, so a network that followed it would get an answer and the
        // test would notice.
        web.Post("/base/moved", [](const Request&, Response& response) { response.set_redirect("/base/echo", 307); });
        thread = std::thread([this] { web.listen_after_bind(); });
        while (!web.is_running()) std::this_thread::yield();
    }
    ~HttpNetworkTest() override
    {
        // The thread returns from listening only when the server is stopped, so joining first
        // would wait forever.
        web.stop();
        thread.join();
    }

    platform::Network::ReplyHandler keepReply()
    {
        return [this](const std::string& body) { replies.push_back(body); };
    }

    /// Posts a request that must fail, and gives what was printed about it.
    std::string complaintAbout(HttpNetwork& road, const std::string& path)
    {
        // The network lets go of the handler, and with it of this token, when it gives the request up.
        const auto token = std::make_shared<int>();
        testing::internal::CaptureStderr();
        road.post(path, "key=SECRET", [token](const std::string& body) { ADD_FAILURE() << "answered with " << body; });
        EXPECT_TRUE(deliverUntil(road, [&] { return token.use_count() == 1; }));
        return testing::internal::GetCapturedStderr();
    }

    httplib::Server web;
    // Binding here fixes the port before the network below is built from it, so the order of these
    // members matters.
    const std::string host = "127.0.0.1:" + std::to_string(web.bind_to_any_port("127.0.0.1"));
    std::promise<void> gate;
    std::promise<std::string> noted;
    std::thread thread;
    // The base ends with a slash and the posted paths begin with one. The server knows only paths
    // with a single slash between them, so the two must be merged.
    HttpNetwork network{"http://" + host + "/base/"};
    std::vector<std::string> replies;
};

TEST_F(HttpNetworkTest, ASlowRequestHoldsUpNeitherTheCallerNorTheRequestsOfLaterDeliveries)
{
    network.post("/slow", "", keepReply());
    // Sends the slow request by itself, so that the next one belongs to a later delivery and may
    // overtake it.
    network.deliver();
    network.post("/echo", "a=1&b=%26", keepReply());
    EXPECT_TRUE(deliverUntil(network, [&] { return !replies.empty(); }));

    gate.set_value();
    EXPECT_TRUE(deliverUntil(network, [&] { return replies.size() == 2; }));
    EXPECT_THAT(replies, ElementsAre("application/x-www-form-urlencoded a=1&b=%26", "at last"));
}

TEST_F(HttpNetworkTest, TheRequestsOfOneDeliveryGoOneAfterAnother)
{
    // Written on the server's threads and read on the test's, hence atomic.
    std::atomic<bool> slowArrived = false, echoArrived = false;
    web.Post("/base/first", [&](const Request&, Response& response) {
        slowArrived = true;
        gate.get_future().wait_for(std::chrono::minutes(1));
        response.body = "first";
    });
    web.Post("/base/second", [&](const Request&, Response& response) {
        echoArrived = true;
        response.body = "second";
    });
    network.post("/first", "", keepReply());
    network.post("/second", "", keepReply());
    EXPECT_TRUE(deliverUntil(network, [&] { return slowArrived.load(); }));
    // However long the first takes, the second waits for it.
    for (int delivery = 0; delivery < 100; ++delivery) {
        network.deliver();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The first request is still held at the gate after a hundred deliveries, so a network that
    // sent both at once would have reached the second path by now.
    EXPECT_FALSE(echoArrived);

    gate.set_value();
    EXPECT_TRUE(deliverUntil(network, [&] { return replies.size() == 2; }));
    EXPECT_THAT(replies, ElementsAre("first", "second"));
}

TEST_F(HttpNetworkTest, ARequestPostedJustBeforeQuittingStillReachesTheServer)
{
    // The network is destroyed at the end of this statement without one delivery, so its
    // destruction has to see that the request is sent. With nobody left to deliver, the reply is
    // never handed over.
    HttpNetwork("http://" + host + "/base").post("/note", "gold=100", keepReply());

    auto form = noted.get_future();
    // Ends the test here on failure, since getting the form would otherwise wait without limit.
    ASSERT_EQ(form.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(form.get(), "gold=100");
    EXPECT_TRUE(replies.empty());
}

TEST_F(HttpNetworkTest, AFailedRequestIsNeverAnsweredAndIsToldInOneLineWithoutItsForm)
{
    // Nothing is expected to listen on this port, so the connection itself fails.
    HttpNetwork nowhere("http://127.0.0.1:1");
    const std::tuple<HttpNetwork&, std::string, std::string> cases[] = {{network, "/missing", "404"},
                                                                        {network, "/moved", "307"},
                                                                        {network, "/huge", "too long"},
                                                                        {nowhere, "/echo", "connect"}};

    for (const auto& [road, path, reason] : cases) {
        const std::string complaint = complaintAbout(road, path);
        // The complaint names the path and the reason but not the form, which may hold private
        // values.
        EXPECT_THAT(complaint, testing::AllOf(HasSubstr(path), HasSubstr(reason), testing::Not(HasSubstr("SECRET"))));
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }
}

TEST(HttpNetwork, OnlyPlainHttpAndHttpsAddressesAreTaken)
{
    // The scheme may be in capitals, and the host may be an IPv6 address in brackets with a port.
    for (const char* url : {"http://localhost", "https://example.org/game/", "HTTP://[::1]:8480"})
        EXPECT_NO_THROW(HttpNetwork{url}) << url;
    // Refused are a missing scheme or host, a blank, a port above 65535, other schemes, and a
    // query or fragment, after which no request path could be appended.
    for (const char* url : {"", "localhost:8480", "http://", "http://a b", "http://host:99999", "ftp://host",
                            "file:///etc", "http://host/?a=1", "http://host#a"})
        EXPECT_THROW(HttpNetwork{url}, std::runtime_error) << url;
}

} // namespace
} // namespace tessaloom::desktop
