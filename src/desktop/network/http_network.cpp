#include "desktop/network/http_network.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace tessaloom::desktop {
namespace {

constexpr long httpOk = 200;
/// How long quitting may be held up by requests that are still on their way out.
constexpr std::chrono::seconds longestFarewell{1};

/// Only the path is told: the form may hold the account key.
void reportFailure(const std::string& path, const std::string& reason)
{
    std::fprintf(stderr, "The request %s failed: %s\n", path.c_str(), reason.c_str());
}

std::size_t receive(char* bytes, std::size_t /*itemSize*/, std::size_t count, void* destination)
{
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + count > HttpNetwork::longestReply) return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

/// libcurl, and the set of transfers that it moves along together.
class HttpNetwork::Session {
public:
    Session()
    {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) _multi = curl_multi_init();
        if (!_multi) throw std::runtime_error("libcurl cannot start");
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session()
    {
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    CURLM* multi() const { return _multi; }

    /// Sends and receives whatever can be without waiting.
    void advance()
    {
        // libcurl takes one step a call, and connecting and sending are two. The bound is for a reply without end.
        constexpr int mostSteps = 4;
        int running = 0, steps = 0;
        do {
            curl_multi_perform(_multi, &running);
        } while (running > 0 && ++steps < mostSteps && awaitWork(0));
    }

    /// Whether some connection can go on, now or within so many milliseconds.
    bool awaitWork(int milliseconds)
    {
        int ready = 0;
        curl_multi_poll(_multi, nullptr, 0, milliseconds, &ready);
        return ready > 0;
    }

private:
    CURLM* _multi = nullptr;
};

/// One request, from its sending to its reply.
class HttpNetwork::Transfer {
public:
    Transfer(CURLM* multi, std::string path, std::string form, ReplyHandler onReply, int delivery)
        : _multi(multi), _path(std::move(path)), _form(std::move(form)), _onReply(std::move(onReply)),
          _delivery(delivery)
    {
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    /// There is no time limit, as the game waits for a reply however late it comes. libcurl's own defaults check
    /// certificates and follow no redirection.
    void start(const BaseUrl& baseUrl)
    {
        _isStarted = true;
        curl_easy_setopt(_easy, CURLOPT_URL, (baseUrl.text + _path).c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, _form.c_str());
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_body);
        curl_easy_setopt(_easy, CURLOPT_TCP_KEEPALIVE, 1L);
        // When a reused connection dies libcurl sends the request again, which could charge the player twice.
        curl_easy_setopt(_easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(_easy, CURLOPT_FORBID_REUSE, 1L);
        // A proxy cannot reach this machine's loopback.
        if (baseUrl.isLoopback) curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) _outcome = CURLE_FAILED_INIT;
    }

    /// Takes note of a message of libcurl's, if it tells of this transfer's end.
    void hear(const CURLMsg& message)
    {
        if (message.msg == CURLMSG_DONE && message.easy_handle == _easy) _outcome = message.data.result;
    }

    bool isOver() const { return _outcome.has_value(); }
    bool isStarted() const { return _isStarted; }
    /// The delivery that sends it, and the others posted before it.
    int delivery() const { return _delivery; }

    bool isStillToBeSent() const
    {
        long sent = 0;
        if (_isStarted) curl_easy_getinfo(_easy, CURLINFO_REQUEST_SIZE, &sent);
        return sent == 0 && !isOver();
    }

    /// Hands over the reply, or tells why there is none.
    void conclude() const
    {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        if (_outcome == CURLE_WRITE_ERROR)
            reportFailure(_path, "The reply is too long");
        else if (_outcome != CURLE_OK)
            reportFailure(_path, curl_easy_strerror(*_outcome));
        else if (status != httpOk)
            reportFailure(_path, "HTTP status " + std::to_string(status));
        else
            _onReply(_body);
    }

private:
    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    std::string _path, _form;
    ReplyHandler _onReply;
    int _delivery;
    bool _isStarted = false;
    std::string _body;
    std::optional<CURLcode> _outcome;
};

HttpNetwork::HttpNetwork(const std::string& baseUrl)
    : _baseUrl(parseBaseUrl(baseUrl)), _session(std::make_unique<Session>())
{
}

/// The game has already acted on what it posted, so the server must hear of it, though no reply is awaited any more.
/// A request whose turn does not come in time is given up: the one before it may have been refused.
HttpNetwork::~HttpNetwork()
{
    constexpr int napMilliseconds = 20;
    const auto deadline = std::chrono::steady_clock::now() + longestFarewell;
    ++_delivery;
    for (startDue();
         std::ranges::any_of(_transfers, &Transfer::isStillToBeSent) && std::chrono::steady_clock::now() < deadline;
         startDue()) {
        _session->awaitWork(napMilliseconds);
        advance();
        std::erase_if(_transfers, [](const auto& transfer) { return transfer->isOver(); });
    }
}

void HttpNetwork::startDue()
{
    for (auto transfer = _transfers.begin(); transfer != _transfers.end(); ++transfer) {
        const bool isPosted = (*transfer)->delivery() < _delivery;
        const bool isFirstOfItsDelivery =
            transfer == _transfers.begin() || (*std::prev(transfer))->delivery() != (*transfer)->delivery();
        if (isPosted && isFirstOfItsDelivery && !(*transfer)->isStarted()) (*transfer)->start(_baseUrl);
    }
}

void HttpNetwork::advance()
{
    _session->advance();
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(_session->multi(), &waiting))
        for (const auto& transfer : _transfers) transfer->hear(*message);
}

void HttpNetwork::post(const std::string& path, const std::string& form, ReplyHandler onReply)
{
    _transfers.push_back(std::make_unique<Transfer>(_session->multi(), path, form, std::move(onReply), _delivery));
}

void HttpNetwork::deliver()
{
    ++_delivery;
    startDue();
    if (_transfers.empty()) return;
    advance();

    // The handlers may post, so their transfers leave the list first.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : _transfers)
        if (transfer->isOver()) finished.push_back(std::move(transfer));
    std::erase(_transfers, nullptr);
    if (finished.empty()) return;
    // The next of each delivery sets off at once, rather than a frame later.
    startDue();
    advance();
    for (const auto& transfer : finished) transfer->conclude();
}

} // namespace tessaloom::desktop
