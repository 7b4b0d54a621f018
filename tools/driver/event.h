#pragma once

#include <string>

namespace tessaloom::driver {

/// One thing that the game asked of the device.
struct Event {
    enum class Kind { Sound, Request, Link, Clipboard, Share, Achievement, Video, Quit };

    Kind kind;
    /// The sound's number, the request's path, the link, the copied text, the shared message, the achievement's
    /// identifier or the video's zone.
    std::string value;
    /// A request's form text, with the account key masked.
    std::string form;
};

} // namespace tessaloom::driver
