#pragma once

#include "samples.h"

#include <filesystem>

namespace tessaloom::synth {

/// Writes a 16-bit mono WAV file, throwing if it cannot.
void writeWav(const std::filesystem::path& path, const Samples& samples);

} // namespace tessaloom::synth
