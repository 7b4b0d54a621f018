/*
 * Gives each sound that is played a voice, whose index is also its SDL_mixer channel, and returns
 * a number for that one start rather than for the voice. Voices are filled even while there are no
 * sounds, so that `setSounds` can start them later. The public methods take the lock, and `start`
 * and `silence` count on it being held.
 */
#include "desktop/window/mixer.h"

#include <algorithm>

namespace tessaloom::desktop {

Mixer::Channel Mixer::play(int sound, int times)
{
    const std::scoped_lock lock(_mutex);
    // Finished voices are freed here. Without sounds nothing plays, and the check would wipe the
    // voices that wait for `setSounds`.
    for (int voice = 0; voice < voiceCount; ++voice)
        if (!_sounds.empty() && !Mix_Playing(voice)) _voices[voice] = {};

    // With no voice free, the oldest effect makes way, never a tune that is to repeat.
    const auto chosen =
        std::ranges::min_element(_voices, {}, [](const Voice& voice) { return std::pair(voice.times, voice.channel); });
    *chosen = {static_cast<Channel>(++_lastChannel), sound, std::max(times, 1)};
    start(static_cast<int>(chosen - _voices.begin()));
    return chosen->channel;
}

void Mixer::stop(Channel channel)
{
    const std::scoped_lock lock(_mutex);
    // A voice taken over since then carries a newer number, so a late stop cannot cut off its
    // successor.
    for (int voice = 0; voice < voiceCount; ++voice)
        if (_voices[voice].channel == channel) silence(voice);
}

void Mixer::stopAll()
{
    const std::scoped_lock lock(_mutex);
    for (int voice = 0; voice < voiceCount; ++voice) silence(voice);
}

void Mixer::setSounds(std::map<int, Sound> sounds)
{
    const std::scoped_lock lock(_mutex);
    _sounds = std::move(sounds);
    if (!_sounds.empty()) Mix_AllocateChannels(voiceCount);
    for (int voice = 0; voice < voiceCount; ++voice) start(voice);
}

void Mixer::start(int voice)
{
    // SDL_mixer counts the repeats after the first playing, so a sound wanted once gets 0.
    if (const auto sound = _sounds.find(_voices[voice].sound); sound != _sounds.end())
        Mix_PlayChannel(voice, sound->second.get(), _voices[voice].times - 1);
}

void Mixer::silence(int voice)
{
    _voices[voice] = {};
    if (!_sounds.empty()) Mix_HaltChannel(voice);
}

} // namespace tessaloom::desktop
