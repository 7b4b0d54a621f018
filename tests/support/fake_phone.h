/*
 * Plays every service of a platform in one object, so that a test can build a game on it and then
 * read what the game asked for. Sent forms, video zones and shares pile up in public lists, while
 * sounds, links and copied texts are dropped. The platform from `asPlatform` refers to this object
 * and its two stores, so the phone must outlive it.
 */
#pragma once

#include "platform/platform.h"
#include "support/memory_stores.h"

namespace tessaloom::test {

/// A platform that only takes notes, for tests that set a `Game` up by hand. No request is ever answered.
class FakePhone final : platform::Network,
                        platform::Audio,
                        platform::Device,
                        platform::GameServices,
                        platform::VideoService,
                        platform::ShareService {
public:
    platform::MemoryStore store;
    platform::MemorySecrets secrets;
    bool hasVideos = true;

    Setup videoSetup;
    std::vector<std::string> forms, videoZones;
    std::vector<std::pair<std::string, std::string>> shares; ///< subject and message

    // The bases are private, so `*this` converts to them only inside the class, and tests reach
    // the services through here.
    platform::Platform asPlatform() { return {store, secrets, *this, *this, *this, *this, *this, *this}; }

private:
    void post(const std::string&, const std::string& form, ReplyHandler) override { forms.push_back(form); }
    void deliver() override {}

    Channel play(int, int) override { return Channel::None; }
    void stop(Channel) override {}
    void stopAll() override {}

    std::string language() const override { return "en"; }
    std::string appVersion() const override { return "1.0.0"; }
    void keepAwake() override {}
    void openLink(const std::string&) override {}
    void copyText(const std::string&) override {}
    void quit() override {}

    // Answers before it returns, and `isSignedIn` still says false afterwards.
    void signIn(std::function<void()> onDone) override { onDone(); }
    bool isSignedIn() const override { return false; }
    void unlockAchievement(const std::string&) override {}

    void configure(Setup setup) override
    {
        videoSetup = std::move(setup);
        // Reports both zones before `configure` returns, so `hasVideos` must be set by then; a
        // later change shows only in `isAvailable`.
        for (const std::string& zone : {videoSetup.interstitialZone, videoSetup.rewardedZone})
            videoSetup.onAvailability(hasVideos, zone);
    }
    bool isAvailable(const std::string&) const override { return hasVideos; }
    std::string rewardName(const std::string&) const override { return "zizod"; }
    void showInterstitial(const std::string& zone) override { videoZones.push_back(zone); }
    void showRewarded(const std::string& zone) override { videoZones.push_back(zone); }

    bool isAvailable() const override { return true; }
    void share(const std::string& subject, const std::string& message) override
    {
        shares.emplace_back(subject, message);
    }
};

} // namespace tessaloom::test
