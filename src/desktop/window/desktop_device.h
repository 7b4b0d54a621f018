#pragma once

#include "platform/device.h"

namespace tessaloom::desktop {

/// The device's services on a desktop. It may be made and used before the window opens.
class DesktopDevice : public platform::Device {
public:
    explicit DesktopDevice(std::string version);

    std::string language() const override;
    std::string appVersion() const override { return _version; }
    void keepAwake() override;
    /// Opens http and https links only: any other scheme could start a program of the sender's choice.
    void openLink(const std::string& url) override;
    void copyText(const std::string& text) override;
    void quit() override { _hasQuit = true; }

    bool hasQuit() const { return _hasQuit; }

private:
    std::string _version;
    bool _hasQuit = false;
};

} // namespace tessaloom::desktop
