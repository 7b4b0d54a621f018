#include "effects.h"

#include <array>

namespace tessaloom::synth {
namespace {

// Delays in samples; they are primes, so that their repeats do not pile up into a pitch.
constexpr std::array<std::size_t, 6> wallDelays{1031, 1213, 1399, 1583, 1759, 1949};
constexpr std::array<std::size_t, 3> scatterDelays{127, 311, 499};

/// Adds the ever duller repeats of a sound bouncing between two walls.
void addReflections(const Samples& dry, std::size_t delay, Samples& wet)
{
    constexpr double feedback = 0.78;
    constexpr double clarity = 0.55;
    Samples travelling(delay);
    double dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        double& arriving = travelling[i % delay];
        dulled += clarity * (arriving - dulled);
        wet[i] += dulled / wallDelays.size();
        arriving = dry[i] + feedback * dulled;
    }
}

/// Smears a sound in time without colouring it.
void scatter(Samples& samples, std::size_t delay)
{
    constexpr double spread = 0.6;
    Samples travelling(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double arriving = travelling[i % delay];
        const double leaving = samples[i] + spread * arriving;
        travelling[i % delay] = leaving;
        samples[i] = arriving - spread * leaving;
    }
}

} // namespace

void addEcho(Samples& samples, double seconds, double level)
{
    const std::size_t delay = sampleCount(seconds);
    for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += level * samples[i - delay];
}

Samples reverberation(const Samples& dry)
{
    Samples wet(dry.size());
    for (const std::size_t delay : wallDelays) addReflections(dry, delay, wet);
    for (const std::size_t delay : scatterDelays) scatter(wet, delay);
    return wet;
}

void removeRumble(Samples& samples)
{
    constexpr double followRate = 0.004; // a corner near 28 Hz
    double rumble = 0;
    for (double& sample : samples) {
        rumble += followRate * (sample - rumble);
        sample -= rumble;
    }
}

} // namespace tessaloom::synth
