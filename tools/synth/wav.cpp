#include "wav.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace tessaloom::synth {
namespace {

constexpr std::size_t bytesPerSample = 2;

/// Writes a number in some bytes, the lowest first.
void put(std::ostream& out, std::size_t value, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

/// Writes everything that comes before the samples.
void putHeader(std::ostream& out, std::size_t dataBytes)
{
    out << "RIFF";
    put(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(out, 16, 4); // size of this chunk
    put(out, 1, 2);  // uncompressed
    put(out, 1, 2);  // channels
    put(out, sampleRate, 4);
    put(out, sampleRate * bytesPerSample, 4);
    put(out, bytesPerSample, 2);
    put(out, 8 * bytesPerSample, 2);
    out << "data";
    put(out, dataBytes, 4);
}

} // namespace

void writeWav(const std::filesystem::path& path, const Samples& samples)
{
    std::ofstream file(path, std::ios::binary);
    putHeader(file, samples.size() * bytesPerSample);
    for (const double sample : samples)
        put(file, static_cast<std::uint16_t>(std::lround(sample * 32767)), bytesPerSample);
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

} // namespace tessaloom::synth
