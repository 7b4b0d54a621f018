/*
 * Tests the server's HTTP side with raw sockets, which can send what a proper client would not.
 * The main test makes its account and reads its gold through an in-process network on the same
 * game, so the verdict does not depend on the HTTP code under test. Only the malformed and the
 * well-formed additions of gold go through the port.
 */
#include "server/client.h"
#include "server/in_process_network.h"
#include "server_http/http_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace tessaloom::test {
namespace {

using server::Address;

Address addressOf(const server::HttpServer& http)
{
    return Address::parse(http.url().substr(std::string_view("http://").size()));
}

/// Sends bytes that no decent client would, and waits until the server hangs up.
void sendRaw(const server::HttpServer& http, const std::string& bytes, bool breaksOff)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in peer = {
        .sin_family = AF_INET, .sin_port = htons(addressOf(http).port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&peer), sizeof peer), 0);
    ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // Closes the sending side only, so the server learns that nothing more will come while its
    // reply can still be read.
    if (breaksOff) ::shutdown(socket, SHUT_WR);
    // Ends when the server closes the connection; one that kept it open would hang the test here.
    for (char reply[256]; ::read(socket, reply, sizeof reply) > 0;) {
    }
    ::close(socket);
}

TEST(Address, IsAHostAndAPort)
{
    for (const char* text : {"127.0.0.1:0", "localhost:65535", "[::1]:80"})
        EXPECT_EQ(Address::parse(text).text(), text);
    EXPECT_EQ(Address::parse("[::1]:80").host, "::1");
    // A host that contains colons needs its brackets, and ports end at 65535.
    for (const char* text : {"", "80", "host", "host:", ":80", "[]:80", "::1:80", "host:-1", "host:65536", "host:80x"})
        EXPECT_THROW(Address::parse(text), std::runtime_error) << text;
}

TEST(HttpServer, APortInUseIsRefused)
{
    server::GameServer game({});
    const server::HttpServer first(game);
    EXPECT_THROW(server::HttpServer(game, addressOf(first)), std::runtime_error);
}

TEST(HttpServer, OnlyAWholeFormSentByPostChangesAnything)
{
    server::GameServer game({});
    const server::HttpServer http(game);
    server::InProcessNetwork network(game);
    Client client(network);
    const Account account = client.makeAccount();

    // The form is 18 bytes long, which the chunk header below writes in hexadecimal as 12.
    const std::string form = "uid=1&ex=a&gold=10";
    const std::string target = " " + gold.path(1) + " HTTP/1.1\r\n";
    const std::string whole = "Content-Length: 18\r\n\r\n" + form;
    const std::string chunked = "POST" + target + "Transfer-Encoding: chunked\r\n\r\n12\r\n" + form + "\r\n";

    // Announces 20 bytes, sends 18 and breaks off.
    sendRaw(http, "POST" + target + "Content-Length: 20\r\n\r\n" + form, true);
    // The chunk is complete, but the empty one that should end the body is absent.
    sendRaw(http, chunked, true);
    // In the long chunked request, hexadecimal 10000 is 65536 bytes: "&a=" and 65533 letters. Its
    // framing is thus correct, and the body comes to 65554 bytes.
    for (const std::string& request : {
             "PUT" + target + whole,
             "GET" + target + "\r\nPOST" + target + whole,
             "POST" + target + "\r\n",
             "POST" + target + "Content-Type: multipart/form-data; boundary=x\r\n" + whole,
             "POST" + target + "Content-Encoding: gzip\r\n" + whole,
             "POST /" + std::string(8000, 'a') + " HTTP/1.1\r\n" + whole,
             "POST /%0a%00%ff HTTP/1.1\r\nRange: bytes=900-999,-0,5-\r\n" + whole,
             chunked + "10000\r\n&a=" + std::string(0x10000 - 3, 'a') + "\r\n0\r\n\r\n",
             std::string("\xff\x01 nonsense\r\n\r\n"),
         })
        sendRaw(http, request, false);
    EXPECT_EQ(client.record(account).field(gold.recordField).number(), 0);

    sendRaw(http, "POST" + target + whole, false);
    sendRaw(http, chunked + "0\r\n\r\n", false);
    // The same pieces count once they are sent whole: 10 by length and 10 by chunks.
    EXPECT_EQ(client.record(account).field(gold.recordField).number(), 20);
}

} // namespace
} // namespace tessaloom::test
