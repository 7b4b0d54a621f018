/*
 * Answers advert and share calls by playing the two clips of overlayLook(). Both rest on frame 1,
 * so a jump to frame 2 starts one, and its return to frame 1 is the end, where a rewarded video
 * pays out.
 */
#include "standins/overlay.h"

#include "standins/overlay_look.h"

namespace tessaloom::standins {

Overlay::Overlay(platform::Device& device) : _device(device), _stage(overlayLook()) {}

void Overlay::tick(game::Language language)
{
    _stage.setLanguageFrame(game::numberOf(language));
    _stage.tick();
}

bool Overlay::isModal()
{
    return _stage.root()["mc_video"].frame() != 1;
}

void Overlay::configure(Setup setup)
{
    _setup = std::move(setup);
    // The new setup is already stored, so a callback that asks isAvailable() gets the new answer.
    for (const std::string& zone : {_setup.interstitialZone, _setup.rewardedZone}) _setup.onAvailability(true, zone);
}

bool Overlay::isAvailable(const std::string& zone) const
{
    return !zone.empty() && (zone == _setup.interstitialZone || zone == _setup.rewardedZone);
}

std::string Overlay::rewardName(const std::string& zone) const
{
    return zone == _setup.rewardedZone ? "zizod" : "";
}

void Overlay::showInterstitial(const std::string& /*zone*/)
{
    playVideo({});
}

void Overlay::showRewarded(const std::string& zone)
{
    // The callback and name are copied now, so a later configure() leaves this video's reward
    // alone.
    playVideo([onReward = _setup.onReward, name = rewardName(zone)] { onReward(true, name, 1); });
}

void Overlay::playVideo(clip::Handler onEnd)
{
    clip::Clip& video = _stage.root()["mc_video"];
    video.onFrame(1, std::move(onEnd));
    video.gotoAndPlay(2);
}

void Overlay::share(const std::string& /*subject*/, const std::string& message)
{
    _device.copyText(message);
    _stage.root()["mc_toast"].gotoAndPlay(2);
}

} // namespace tessaloom::standins
