/*
 * Splits a listening address at its last colon, and joins it again with brackets around a host
 * that has colons itself.
 */
#include "server_http/address.h"

#include <charconv>
#include <stdexcept>

namespace tessaloom::server {

Address Address::parse(std::string_view text)
{
    const std::size_t colon = text.rfind(':');
    std::string_view host = text.substr(0, colon);
    // Without a colon, npos + 1 wraps to 0 and this is the whole text; hasHost then refuses it.
    const std::string_view digits = text.substr(colon + 1);
    const bool isBracketed = host.starts_with('[') && host.ends_with(']');
    if (isBracketed) host = host.substr(1, host.size() - 2);

    std::uint16_t port = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, port);
    // "::1:80" is refused for its bare colons, while "[::1]:80" gives "::1".
    const bool hasHost = colon != text.npos && !host.empty() && (isBracketed || host.find(':') == host.npos);
    if (!hasHost || error != std::errc() || end != last)
        throw std::runtime_error("\"" + std::string(text) + "\" is not HOST:PORT with a port from 0 to 65535");
    return {std::string(host), port};
}

std::string Address::text() const
{
    return (host.find(':') == host.npos ? host : "[" + host + "]") + ":" + std::to_string(port);
}

} // namespace tessaloom::server
