#pragma once

#include "recipe.h"
#include "samples.h"

namespace tessaloom::synth {

/// Plays one note on an instrument, from its attack to the end of its release.
Samples renderNote(const Instrument& instrument, const Note& note);

} // namespace tessaloom::synth
