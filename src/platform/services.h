#pragma once

#include <functional>
#include <string>

namespace tessaloom::platform {

/// Sign-in and achievements.
class GameServices {
public:
    virtual ~GameServices() = default;

    /// Asks to sign in. The handler runs once when the attempt is over, whatever its outcome.
    virtual void signIn(std::function<void()> onDone) = 0;
    virtual bool isSignedIn() const = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
};

/// Interstitial and rewarded videos, each kind in a zone of its own.
class VideoService {
public:
    struct Setup {
        std::string version, appId, interstitialZone, rewardedZone;
        std::function<void(bool available, const std::string& zone)> onAvailability;
        std::function<void(bool success, const std::string& name, int amount)> onReward;
    };

    virtual ~VideoService() = default;

    /// Replaces any earlier set-up. A service with no videos simply never reports one.
    virtual void configure(Setup setup) = 0;
    virtual bool isAvailable(const std::string& zone) const = 0;
    virtual std::string rewardName(const std::string& zone) const = 0;
    virtual void showInterstitial(const std::string& zone) = 0;
    virtual void showRewarded(const std::string& zone) = 0;
};

/// Hands a message to wherever the player wants to post it.
class ShareService {
public:
    virtual ~ShareService() = default;

    virtual bool isAvailable() const = 0;
    virtual void share(const std::string& subject, const std::string& message) = 0;
};

} // namespace tessaloom::platform
