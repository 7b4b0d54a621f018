/*
 * Lets libcurl parse the text, then adds its own checks on scheme, query and fragment. What comes
 * back is the caller's text minus final slashes, not an address rebuilt from the parsed parts.
 */
#include "desktop/network/base_url.h"

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace tessaloom::desktop {
namespace {

std::optional<std::string> part(CURLU* url, CURLUPart which)
{
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return std::nullopt;
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text;
}

/// The address itself is not repeated, as it may hold a password.
std::runtime_error badUrl(const std::string& reason)
{
    return std::runtime_error("the server URL must look like http://HOST:PORT or https://HOST (" + reason + ")");
}

} // namespace

BaseUrl parseBaseUrl(const std::string& text)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // With no flags set, a text without a scheme fails here rather than having one guessed for it.
    const CURLUcode status = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0);
    if (status != CURLUE_OK) throw badUrl(curl_url_strerror(status));

    const auto scheme = part(url.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") throw badUrl("Unsupported URL scheme");
    // A request's path is joined to the end of this text, and behind a ? or # it would no longer
    // be read as a path.
    if (text.find_first_of("?#") != std::string::npos) throw badUrl("No query or fragment may follow");

    const auto host = part(url.get(), CURLUPART_HOST);
    return {.text = text.substr(0, text.find_last_not_of('/') + 1),
            .isLoopback = host == "localhost" || host == "127.0.0.1" || host == "[::1]"};
}

} // namespace tessaloom::desktop
