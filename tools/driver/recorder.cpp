/*
 * Notes what the game asks of its platform as events, which gather until they are taken. Requests,
 * achievements, videos and shares are noted and then passed on to the inner platform, while sounds
 * and quitting go no further than the recorder and its callback. listenTo must come first, as the
 * calls that are passed on read the inner platform it keeps.
 */
#include "driver/recorder.h"

#include "platform/form.h"

namespace tessaloom::driver {
namespace {

/// Events end up in bug reports, where the player's only credential must not.
std::string withoutAccountKey(const std::string& formText)
{
    // Text that does not decode becomes an empty form, so none of it reaches the event unmasked.
    platform::Form form = platform::decodeForm(formText).value_or(platform::Form{});
    for (auto& [name, value] : form)
        if (name == "key") value = "masked";
    return platform::encodeForm(form);
}

} // namespace

platform::Platform Recorder::listenTo(const platform::Platform& inner)
{
    // The platform returned below refers to this recorder, which must therefore outlive it.
    _inner.emplace(inner);
    return {.store = inner.store,
            .secrets = inner.secrets,
            .network = *this,
            .audio = inner.audio,
            .device = inner.device,
            .gameServices = *this,
            .videos = *this,
            .sharing = *this};
}

std::vector<int> Recorder::loopingSounds() const
{
    std::vector<int> sounds;
    sounds.reserve(_loops.size());
    for (const auto& [channel, sound] : _loops) sounds.push_back(sound);
    return sounds;
}

Recorder::Channel Recorder::play(int sound, int times)
{
    _events.push_back({Event::Kind::Sound, std::to_string(sound)});
    // Each playback takes a new number, from 1, so stopping one loop leaves another of the same
    // sound going.
    const auto channel = static_cast<Channel>(++_playbacks);
    if (times > 1) _loops.emplace_back(channel, sound);
    return channel;
}

void Recorder::stop(Channel channel)
{
    std::erase_if(_loops, [channel](const auto& loop) { return loop.first == channel; });
}

std::string Recorder::appVersion() const
{
    return TESSALOOM_VERSION;
}

void Recorder::quit()
{
    _events.push_back({Event::Kind::Quit});
    _onQuit();
}

void Recorder::post(const std::string& path, const std::string& form, ReplyHandler onReply)
{
    // Only the event's copy is masked; the inner network gets the form as it came.
    _events.push_back({Event::Kind::Request, path, withoutAccountKey(form)});
    _inner->network.post(path, form, std::move(onReply));
}

void Recorder::unlockAchievement(const std::string& id)
{
    _events.push_back({Event::Kind::Achievement, id});
    _inner->gameServices.unlockAchievement(id);
}

void Recorder::showInterstitial(const std::string& zone)
{
    _events.push_back({Event::Kind::Video, zone});
    _inner->videos.showInterstitial(zone);
}

void Recorder::showRewarded(const std::string& zone)
{
    _events.push_back({Event::Kind::Video, zone});
    _inner->videos.showRewarded(zone);
}

void Recorder::share(const std::string& subject, const std::string& message)
{
    _events.push_back({Event::Kind::Share, message});
    _inner->sharing.share(subject, message);
}

} // namespace tessaloom::driver
