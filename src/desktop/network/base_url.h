#pragma once

#include <string>

namespace tessaloom::desktop {

/// The address of a game server, to which a request's path is joined.
struct BaseUrl {
    std::string text; ///< without a final slash
    bool isLoopback = false;
};

/// Throws std::runtime_error, with one line for the player, unless the text is a plain http or https address.
BaseUrl parseBaseUrl(const std::string& text);

} // namespace tessaloom::desktop
