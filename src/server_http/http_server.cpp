#include "server_http/http_server.h"

#include <httplib.h>

#include <optional>
#include <stdexcept>

namespace tessaloom::server {
namespace {

/// Requests take turns at the database; there are this many threads so that slow clients do not hold up the rest.
constexpr std::size_t workerCount = 32;
/// Hanging up on a client that is still sending would lose it the reply, so this much of a body is heard out.
constexpr std::size_t longestBodyHeard = 4 * 1024 * 1024;

constexpr int badRequest = 400;
constexpr int methodNotAllowed = 405;
constexpr const char* jsonType = "application/json";

void refuse(httplib::Response& response, int status)
{
    response.status = status;
    response.set_content(R"({"result":"error"})", jsonType);
}

/// A request's body, kept only far enough to show that it is too long; nothing when it is broken off or no form.
/// The library's own limit would miss bodies that are chunked or compressed.
std::optional<std::string> readForm(const httplib::Request& request, const httplib::ContentReader& read)
{
    if (request.is_multipart_form_data()) return std::nullopt;
    std::string form;
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return form;

    std::size_t heard = 0;
    const bool isWhole = read([&](const char* bytes, std::size_t count) {
        if (form.size() <= GameServer::longestForm) form.append(bytes, count);
        heard += count;
        return heard <= longestBodyHeard;
    });
    if (!isWhole) return std::nullopt;
    return form;
}

} // namespace

class HttpServer::Listener : public httplib::Server {
public:
    explicit Listener(GameServer& game)
    {
        new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
        // One request to a connection: an idle one would hold a thread, and an unread body would pass for a request.
        set_keep_alive_max_count(1);
        set_tcp_nodelay(true);
        // The library's default would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });

        set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "POST") return HandlerResponse::Unhandled;
            response.set_header("Allow", "POST");
            refuse(response, methodNotAllowed);
            return HandlerResponse::Handled;
        });
        // Every path matches, even one with a line break, so that no body is ever read without a bound.
        Post(R"([\s\S]*)",
             [&game](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                 if (const auto form = readForm(request, read))
                     response.set_content(game.handle(request.path, *form), jsonType);
                 else
                     refuse(response, badRequest);
             });
    }

    /// Opens the port, and gives its number.
    std::uint16_t open(const Address& address)
    {
        int port = address.port;
        if (port == 0)
            port = bind_to_any_port(address.host);
        else if (!bind_to_port(address.host, port))
            port = -1;
        // The library leaves room for five waiting connections, too few for a burst.
        if (port < 0 || ::listen(svr_sock_, SOMAXCONN) != 0)
            throw std::runtime_error("cannot listen on " + address.text() +
                                     ": the port is taken or forbidden, or the host is not this machine");
        return static_cast<std::uint16_t>(port);
    }

    /// True between opening the port and serving it, when a stop() would go unheard.
    bool isStarting() const { return !is_running() && svr_sock_ != INVALID_SOCKET; }
};

HttpServer::HttpServer(GameServer& game, Address address)
    : _address(std::move(address)), _listener(std::make_unique<Listener>(game))
{
    _address.port = _listener->open(_address);
    _thread = std::thread([this] { _listener->listen_after_bind(); });
    while (_listener->isStarting()) std::this_thread::yield();
}

HttpServer::~HttpServer()
{
    _listener->stop();
    _thread.join();
}

} // namespace tessaloom::server
