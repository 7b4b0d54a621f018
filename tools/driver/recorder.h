#pragma once

#include "driver/event.h"
#include "platform/platform.h"

#include <optional>
#include <utility>
#include <vector>

namespace tessaloom::driver {

/// A device with no screen or speaker that notes what the game asks of it, and of the services it passes on to.
class Recorder final : public platform::Audio,
                       public platform::Device,
                       platform::Network,
                       platform::GameServices,
                       platform::VideoService,
                       platform::ShareService {
public:
    Recorder(std::string language, std::function<void()> onQuit)
        : _language(std::move(language)), _onQuit(std::move(onQuit))
    {
    }

    /// The same platform, with the recorder standing before its network and services.
    platform::Platform listenTo(const platform::Platform& inner);
    /// The events since the last call, in order.
    std::vector<Event> takeEvents() { return std::exchange(_events, {}); }
    /// The sounds that were started to repeat and have not been stopped.
    std::vector<int> loopingSounds() const;

private:
    Channel play(int sound, int times) override;
    void stop(Channel channel) override;
    void stopAll() override { _loops.clear(); }

    std::string language() const override { return _language; }
    std::string appVersion() const override;
    void keepAwake() override {}
    void openLink(const std::string& url) override { _events.push_back({Event::Kind::Link, url}); }
    void copyText(const std::string& text) override { _events.push_back({Event::Kind::Clipboard, text}); }
    void quit() override;

    void post(const std::string& path, const std::string& form, ReplyHandler onReply) override;
    void deliver() override { _inner->network.deliver(); }

    void signIn(std::function<void()> onDone) override { _inner->gameServices.signIn(std::move(onDone)); }
    bool isSignedIn() const override { return _inner->gameServices.isSignedIn(); }
    void unlockAchievement(const std::string& id) override;

    void configure(Setup setup) override { _inner->videos.configure(std::move(setup)); }
    bool isAvailable(const std::string& zone) const override { return _inner->videos.isAvailable(zone); }
    std::string rewardName(const std::string& zone) const override { return _inner->videos.rewardName(zone); }
    void showInterstitial(const std::string& zone) override;
    void showRewarded(const std::string& zone) override;

    bool isAvailable() const override { return _inner->sharing.isAvailable(); }
    void share(const std::string& subject, const std::string& message) override;

    std::string _language;
    std::function<void()> _onQuit;
    std::optional<platform::Platform> _inner;
    std::vector<Event> _events;
    std::vector<std::pair<Channel, int>> _loops;
    int _playbacks = 0;
};

} // namespace tessaloom::driver
