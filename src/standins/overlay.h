#pragma once

#include "clip/stage.h"
#include "game/data/language.h"
#include "platform/device.h"
#include "platform/services.h"

namespace tessaloom::standins {

/// Local stand-ins for a phone's video adverts and share dialog, on a stage of their own above the game's.
class Overlay final : public platform::VideoService, public platform::ShareService {
public:
    explicit Overlay(platform::Device& device);

    clip::Stage& stage() { return _stage; }
    void tick(game::Language language);
    /// Whether a video runs, and so keeps touches and keys from the game.
    bool isModal();

    void configure(Setup setup) override;
    bool isAvailable(const std::string& zone) const override;
    std::string rewardName(const std::string& zone) const override;
    void showInterstitial(const std::string& zone) override;
    void showRewarded(const std::string& zone) override;

    bool isAvailable() const override { return true; }
    void share(const std::string& subject, const std::string& message) override;

private:
    void playVideo(clip::Handler onEnd);

    platform::Device& _device;
    clip::Stage _stage;
    Setup _setup;
};

} // namespace tessaloom::standins
