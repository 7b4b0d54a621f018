#include "desktop/window/mixer.h"

#include "desktop/graphics/sdl.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessaloom::desktop {

namespace {

constexpr std::size_t mostVoices = 24;

Sound loadSound(const std::filesystem::path& file)
{
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &length)) throwSdlError("read " + file.string());
    const SdlPointer<Uint8> owner(bytes);
    if (format.freq != sampleRate || format.channels != 1 || format.format != AUDIO_S16SYS)
        throw std::runtime_error(file.string() + " is not 16-bit mono at 44100 Hz");

    Sound sound(length / sizeof(std::int16_t));
    SDL_memcpy(sound.data(), bytes, sound.size() * sizeof(std::int16_t));
    return sound;
}

/// Bends a sum that is too loud smoothly into range, where cutting it off would crackle.
std::int16_t limited(int sum)
{
    constexpr int ceiling = std::numeric_limits<std::int16_t>::max(), knee = ceiling * 3 / 4;
    constexpr double headroom = ceiling - knee;
    if (std::abs(sum) <= knee) return static_cast<std::int16_t>(sum);
    return static_cast<std::int16_t>(
        std::copysign(knee + headroom * std::tanh((std::abs(sum) - knee) / headroom), sum));
}

} // namespace

std::map<int, Sound> loadSounds(const Assets& assets)
{
    std::map<int, Sound> sounds;
    for (int number = 1; std::filesystem::exists(assets.soundFile(number)); ++number)
        sounds[number] = loadSound(assets.soundFile(number));
    return sounds;
}

Mixer::Channel Mixer::play(int sound, int times)
{
    const std::scoped_lock lock(_mutex);
    // The oldest effect makes way, never a tune that is still to repeat.
    if (_voices.size() >= mostVoices) _voices.erase(std::ranges::min_element(_voices, {}, &Voice::timesLeft));
    return _voices.emplace_back(Voice{static_cast<Channel>(++_lastChannel), sound, std::max(times, 1)}).channel;
}

void Mixer::stop(Channel channel)
{
    const std::scoped_lock lock(_mutex);
    std::erase_if(_voices, [&](const Voice& voice) { return voice.channel == channel; });
}

void Mixer::stopAll()
{
    const std::scoped_lock lock(_mutex);
    _voices.clear();
}

void Mixer::setSounds(std::map<int, Sound> sounds)
{
    const std::scoped_lock lock(_mutex);
    _sounds = std::move(sounds);
}

void Mixer::mix(std::span<std::int16_t> output)
{
    const std::scoped_lock lock(_mutex);
    if (_voices.empty()) {
        std::ranges::fill(output, 0);
        return;
    }
    _sum.assign(output.size(), 0);
    for (Voice& voice : _voices) addToSum(voice);
    std::erase_if(_voices, [](const Voice& voice) { return voice.timesLeft == 0; });
    std::ranges::transform(_sum, output.begin(), limited);
}

void Mixer::addToSum(Voice& voice)
{
    const auto found = _sounds.find(voice.sound);
    if (found == _sounds.end() || found->second.empty()) {
        voice.timesLeft = 0;
        return;
    }
    const Sound& samples = found->second;
    for (int& sum : _sum) {
        sum += samples[voice.position++];
        if (voice.position < samples.size()) continue;
        voice.position = 0;
        if (--voice.timesLeft == 0) return;
    }
}

} // namespace tessaloom::desktop
