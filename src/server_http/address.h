#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaloom::server {

/// Where a server listens.
struct Address {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0; ///< 0 asks for any free port

    /// Reads "HOST:PORT", where an IPv6 host stands in square brackets. Throws std::runtime_error.
    static Address parse(std::string_view text);
    /// The form that parse() reads.
    std::string text() const;
};

} // namespace tessaloom::server
