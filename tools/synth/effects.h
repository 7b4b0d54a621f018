#pragma once

#include "samples.h"

namespace tessaloom::synth {

/// Adds ever quieter repeats of a sound to itself.
void addEcho(Samples& samples, double seconds, double level);

/// Gives the reverberation that a sound raises in a small hall, without the sound itself.
Samples reverberation(const Samples& dry);

/// Removes any offset and the rumble below hearing, which would only use up headroom.
void removeRumble(Samples& samples);

} // namespace tessaloom::synth
