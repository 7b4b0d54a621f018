#pragma once

#include <filesystem>
#include <vector>

namespace tessaloom::synth {

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };

/// The loudness of a note over time; sustain is a level and the rest are seconds.
struct Envelope {
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 0;
    double release = 0.05;
};

/// An amount that a note starts with and that dies away over some seconds.
struct Sweep {
    double amount = 0;
    double seconds = 1;
};

/// How the notes of one voice sound.
struct Instrument {
    Wave wave = Wave::Sine;
    Envelope envelope;
    Sweep slide;
    double ringRatio = 1;
    Sweep ring;
    double cutoff = 16000;
    Sweep brightness;
    double vibratoRate = 0;
    double vibratoSemitones = 0;
    double chorusCents = 0;
};

/// One note, timed in seconds, its pitch in hertz.
struct Note {
    double start = 0;
    double duration = 0;
    double frequency = 0;
    double strength = 1;
};

/// An instrument, its place in the mix and what it plays.
struct Voice {
    Instrument instrument;
    double gain = 1;
    double echoSeconds = 0;
    double echoLevel = 0;
    double room = 0;
    std::vector<Note> notes;
};

/// Everything needed to make one sound.
struct Recipe {
    double seconds = 0;
    double peakDecibels = -12;
    bool loops = false;
    std::vector<Voice> voices;
};

/// Reads a recipe file, throwing an error that names the file and line if it is wrong.
Recipe readRecipe(const std::filesystem::path& path);

} // namespace tessaloom::synth
