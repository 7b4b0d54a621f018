#include "instrument.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace tessaloom::synth {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double highestFrequency = 18000;
constexpr double vibratoOnsetSeconds = 0.2;

/// A two-pole state-variable filter that stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    /// Filters one sample around a frequency.
    Output process(double input, double frequency)
    {
        constexpr double damping = 1.1;
        const double gain = std::tan(pi * std::min(frequency, highestFrequency) / sampleRate);
        const double band = (_band + gain * (input - _low)) / (1 + gain * (gain + damping));
        const double low = _low + gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band};
    }

private:
    double _band = 0;
    double _low = 0;
};

/// Gives the part of a number above the whole number below it.
double fraction(double value)
{
    return value - std::floor(value);
}

/// Gives a sawtooth whose jump is rounded over two samples, so that high notes do not alias.
double saw(double phase, double increment)
{
    const double afterJump = std::max(0.0, 1 - phase / increment);
    const double beforeJump = std::max(0.0, 1 - (1 - phase) / increment);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

/// A source of one wave at a pitch that may change with every sample.
class Oscillator {
public:
    /// Starts a wave; the seed decides the noise, so that every run gives the same sound.
    Oscillator(Wave wave, std::size_t seed) : _wave(wave), _random(seed) {}

    /// Gives the next sample, its phase bent by an overtone of the given ratio and depth.
    double next(double frequency, double ringRatio, double ringDepth)
    {
        const double increment = std::min(frequency, highestFrequency) / sampleRate;
        const double phase = fraction(_cycles + ringDepth * std::sin(2 * pi * _cycles * ringRatio) / (2 * pi));
        _cycles += increment;
        switch (_wave) {
        case Wave::Sine: return std::sin(2 * pi * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(fraction(phase + 0.25) - 0.5);
        case Wave::Saw: return saw(phase, increment);
        case Wave::Square: return saw(phase, increment) - saw(fraction(phase + 0.5), increment);
        case Wave::Pulse: return saw(phase, increment) - saw(fraction(phase + 0.25), increment);
        case Wave::Noise: return noise(frequency);
        }
        return 0;
    }

private:
    /// Gives noise in a band around a frequency, about equally loud at any pitch.
    double noise(double frequency)
    {
        const double white = static_cast<double>(_random() % 65536) / 32768 - 1;
        return _band.process(white, frequency).band * std::sqrt(8000 / frequency);
    }

    Wave _wave;
    double _cycles = 0;
    std::mt19937_64 _random;
    Filter _band;
};

/// Falls from 1 to about a twentieth over some seconds, and on towards nothing.
double dieAway(double time, double seconds)
{
    return std::exp(-3 * time / seconds);
}

/// Gives what is left of a sweep at a time in the note.
double remaining(const Sweep& sweep, double time)
{
    return sweep.amount * dieAway(time, sweep.seconds);
}

/// Rises from 0 to 1 without a corner at either end.
double ease(double progress)
{
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// Gives the loudness at a time in a note that is held for a duration.
double loudness(const Envelope& envelope, double time, double duration)
{
    const double decay = dieAway(std::max(0.0, time - envelope.attack), envelope.decay);
    const double held = ease(time / envelope.attack) * std::lerp(envelope.sustain, 1.0, decay);
    return held * (1 - ease((time - duration) / envelope.release));
}

/// Gives how many semitones the slide and vibrato move the pitch at a time in the note.
double bend(const Instrument& instrument, double time)
{
    const double wobble = std::sin(2 * pi * instrument.vibratoRate * time) * ease(time / vibratoOnsetSeconds);
    return remaining(instrument.slide, time) + instrument.vibratoSemitones * wobble;
}

} // namespace

Samples renderNote(const Instrument& instrument, const Note& note)
{
    Samples samples(sampleCount(note.duration + instrument.envelope.release));
    const std::size_t seed = sampleCount(note.start) + static_cast<std::size_t>(note.frequency);
    Oscillator centre(instrument.wave, seed);
    Oscillator sharp(instrument.wave, seed + 1);
    Oscillator flat(instrument.wave, seed + 2);
    Filter filter;
    const double detune = std::exp2(instrument.chorusCents / 1200);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double frequency = note.frequency * std::exp2(bend(instrument, time) / 12);
        const double ring = remaining(instrument.ring, time);
        double value = centre.next(frequency, instrument.ringRatio, ring);
        if (instrument.chorusCents > 0) {
            value += 0.3 * sharp.next(frequency * detune, instrument.ringRatio, ring);
            value += 0.3 * flat.next(frequency / detune, instrument.ringRatio, ring);
        }
        const double cutoff = instrument.cutoff * std::exp2(remaining(instrument.brightness, time));
        samples[i] =
            filter.process(value, cutoff).low * loudness(instrument.envelope, time, note.duration) * note.strength;
    }
    return samples;
}

} // namespace tessaloom::synth
