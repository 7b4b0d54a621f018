#pragma once

#include <string>

namespace tessaloom::platform {

/// The small favours that the game asks of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The user's language as a two-letter code, such as "ko".
    virtual std::string language() const = 0;
    /// The installed version, as "x.y.z".
    virtual std::string appVersion() const = 0;
    virtual void keepAwake() = 0;
    virtual void openLink(const std::string& url) = 0;
    virtual void copyText(const std::string& text) = 0;
    virtual void quit() = 0;
};

} // namespace tessaloom::platform
