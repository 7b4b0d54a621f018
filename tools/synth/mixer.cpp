#include "mixer.h"

#include "effects.h"
#include "instrument.h"

#include <algorithm>
#include <stdexcept>

namespace tessaloom::synth {
namespace {

constexpr double loopTailSeconds = 5;
constexpr double fadeShare = 0.15;

/// Adds one sound into another from an offset, as far as it fits.
void addInto(Samples& target, const Samples& source, double gain, std::size_t offset = 0)
{
    for (std::size_t i = 0; i < source.size() && offset + i < target.size(); ++i)
        target[offset + i] += gain * source[i];
}

/// Plays all the notes of a voice, with its echo.
Samples renderVoice(const Voice& voice, std::size_t size)
{
    Samples track(size);
    for (const Note& note : voice.notes)
        addInto(track, renderNote(voice.instrument, note), voice.gain, sampleCount(note.start));
    if (voice.echoLevel > 0) addEcho(track, voice.echoSeconds, voice.echoLevel);
    return track;
}

/// Folds whatever rings on past the end onto the beginning, so that the loop has no seam.
void wrapTail(Samples& samples, std::size_t length)
{
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

/// Fades the last part of a sound to silence.
void fadeOut(Samples& samples)
{
    const double fadeLength = fadeShare * static_cast<double>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= std::min(1.0, static_cast<double>(samples.size() - 1 - i) / fadeLength);
}

/// Scales a sound so that its loudest sample is at a level.
void normalise(Samples& samples, double decibels)
{
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) throw std::runtime_error("the recipe makes no sound");
    const double gain = std::pow(10, decibels / 20) / peak;
    for (double& sample : samples) sample *= gain;
}

} // namespace

Samples mix(const Recipe& recipe)
{
    const std::size_t length = sampleCount(recipe.seconds);
    Samples sound(length + (recipe.loops ? sampleCount(loopTailSeconds) : 0));
    Samples sentToRoom(sound.size());
    for (const Voice& voice : recipe.voices) {
        const Samples track = renderVoice(voice, sound.size());
        addInto(sound, track, 1);
        addInto(sentToRoom, track, voice.room);
    }
    addInto(sound, reverberation(sentToRoom), 1);
    removeRumble(sound);
    if (recipe.loops)
        wrapTail(sound, length);
    else
        fadeOut(sound);
    normalise(sound, recipe.peakDecibels);
    return sound;
}

} // namespace tessaloom::synth
