#include "recipe.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaloom::synth {
namespace {

constexpr double softStrength = 0.5;
constexpr double timeTolerance = 1e-6;

/// Takes the next word of a line, which must be there.
std::string takeWord(std::istream& line, const std::string& what)
{
    std::string word;
    if (!(line >> word)) throw std::runtime_error("expected " + what);
    return word;
}

/// Takes the next word of a line as a number within a range.
double takeNumber(std::istream& line, double lowest, double highest)
{
    std::ostringstream what;
    what << "a number from " << lowest << " to " << highest;
    const std::string word = takeWord(line, what.str());
    std::istringstream digits(word);
    double value = 0;
    if (!(digits >> value) || !digits.eof() || value < lowest || value > highest)
        throw std::runtime_error("expected " + what.str() + ", not '" + word + "'");
    return value;
}

/// Takes a duration that is long enough not to click.
double takeSeconds(std::istream& line)
{
    return takeNumber(line, 0.001, 10);
}

/// Takes the name of a wave.
Wave takeWave(std::istream& line)
{
    static const std::map<std::string, Wave> waves{{"sine", Wave::Sine},   {"triangle", Wave::Triangle},
                                                   {"saw", Wave::Saw},     {"square", Wave::Square},
                                                   {"pulse", Wave::Pulse}, {"noise", Wave::Noise}};
    const std::string name = takeWord(line, "a wave");
    if (!waves.contains(name)) throw std::runtime_error("unknown wave '" + name + "'");
    return waves.at(name);
}

/// Gives the frequency of a note such as A4; there are no sharps or flats, so every sound shares one scale.
double frequencyOf(const std::string& name)
{
    constexpr std::string_view keyboard = "CCDDEFFGGAAB";
    if (name.size() != 2 || name[0] < 'A' || name[0] > 'G' || name[1] < '0' || name[1] > '8')
        throw std::runtime_error("'" + name + "' is not a note from C0 to B8");
    const int semitone = 12 * (name[1] - '0') + static_cast<int>(keyboard.find(name[0]));
    constexpr int concertA = 57;
    return 440 * std::exp2((semitone - concertA) / 12.0);
}

/// Builds a recipe line by line, keeping the place that the current voice has reached.
class Parser {
public:
    /// Applies one line, which may be blank or end in a comment.
    void readLine(const std::string& text)
    {
        std::istringstream line(text.substr(0, text.find('#')));
        std::string command;
        if (!(line >> command)) return;
        if (command == "voice")
            startVoice(line);
        else if (_recipe.voices.empty())
            readHeading(command, line);
        else
            readVoiceLine(command, line);
        if (std::string extra; line >> extra) throw std::runtime_error("unexpected '" + extra + "'");
    }

    /// Hands over the recipe once every line is read.
    Recipe finish() const
    {
        if (_recipe.voices.empty()) throw std::runtime_error("the recipe has no voice");
        return _recipe;
    }

private:
    /// Applies a setting of the whole sound.
    void readHeading(const std::string& command, std::istream& line)
    {
        if (command == "tempo")
            _beatSeconds = 60 / takeNumber(line, 30, 400);
        else if (command == "length")
            _lengthBeats = takeNumber(line, 0.01, 400);
        else if (command == "peak")
            _recipe.peakDecibels = takeNumber(line, -60, 0);
        else if (command == "loop")
            _recipe.loops = true;
        else
            throw std::runtime_error("unknown command '" + command + "' before the first voice");
        _recipe.seconds = _lengthBeats * _beatSeconds;
    }

    /// Begins a voice at the start of the sound.
    void startVoice(std::istream& line)
    {
        if (_lengthBeats <= 0) throw std::runtime_error("'length' must come before the first voice");
        _recipe.voices.emplace_back().instrument.wave = takeWave(line);
        _stepSeconds = _beatSeconds;
        moveTo(0);
    }

    /// Applies a line that places, plays or mixes the current voice.
    void readVoiceLine(const std::string& command, std::istream& line)
    {
        Voice& voice = _recipe.voices.back();
        if (command == "gain")
            voice.gain = takeNumber(line, 0, 10);
        else if (command == "room")
            voice.room = takeNumber(line, 0, 1);
        else if (command == "echo") {
            voice.echoSeconds = takeNumber(line, 0.01, 1) * _beatSeconds;
            voice.echoLevel = takeNumber(line, 0, 0.5);
        } else if (command == "step")
            _stepSeconds = takeNumber(line, 0.005, 16) * _beatSeconds;
        else if (command == "at")
            moveTo(takeNumber(line, 0, _lengthBeats) * _beatSeconds);
        else if (command == "play")
            play(line, 1);
        else if (command == "repeat")
            play(line, takeNumber(line, 1, 1000));
        else
            readInstrumentLine(command, line, voice.instrument);
    }

    /// Applies a line that shapes an instrument's tone.
    static void readInstrumentLine(const std::string& command, std::istream& line, Instrument& instrument)
    {
        if (command == "envelope") {
            instrument.envelope = {takeSeconds(line), takeSeconds(line), takeNumber(line, 0, 1), takeSeconds(line)};
        } else if (command == "slide") {
            instrument.slide = {takeNumber(line, -48, 48), takeSeconds(line)};
        } else if (command == "ring") {
            instrument.ringRatio = takeNumber(line, 0.1, 16);
            instrument.ring = {takeNumber(line, 0, 10), takeSeconds(line)};
        } else if (command == "lowpass") {
            instrument.cutoff = takeNumber(line, 20, 16000);
        } else if (command == "bright") {
            instrument.brightness = {takeNumber(line, -6, 6), takeSeconds(line)};
        } else if (command == "vibrato") {
            instrument.vibratoRate = takeNumber(line, 0, 100);
            instrument.vibratoSemitones = takeNumber(line, 0, 12);
        } else if (command == "chorus") {
            instrument.chorusCents = takeNumber(line, 0, 100);
        } else {
            throw std::runtime_error("unknown command '" + command + "' in a voice");
        }
    }

    /// Plays the rest of a line a number of times.
    void play(std::istream& line, double times)
    {
        if (times != std::floor(times)) throw std::runtime_error("'repeat' needs a whole number");
        std::vector<std::string> steps{takeWord(line, "notes")};
        for (std::string step; line >> step;) steps.push_back(step);
        for (int pass = 0; pass < times; ++pass)
            for (const std::string& step : steps) playStep(step);
    }

    /// Plays one word of notation: a bar line, a rest, a hold or a chord.
    void playStep(const std::string& step)
    {
        if (step == "|") {
            if (std::abs(std::remainder(_now, 4 * _beatSeconds)) > timeTolerance)
                throw std::runtime_error("a bar is not four beats long");
            return;
        }
        if (step == ".")
            _sounding = 0;
        else if (step == "-")
            holdChord();
        else
            strikeChord(step);
        _now += _stepSeconds;
        if (_now > _recipe.seconds + timeTolerance) throw std::runtime_error("the notes run past the sound's length");
    }

    /// Starts the notes of a word such as C4, C4+E4 or, softly, C4?.
    void strikeChord(const std::string& step)
    {
        const bool soft = step.size() > 1 && step.back() == '?';
        std::istringstream names(soft ? step.substr(0, step.size() - 1) : step);
        _sounding = 0;
        for (std::string name; std::getline(names, name, '+'); ++_sounding)
            _recipe.voices.back().notes.push_back({_now, _stepSeconds, frequencyOf(name), soft ? softStrength : 1});
    }

    /// Lengthens the sounding notes by one step.
    void holdChord()
    {
        if (_sounding == 0) throw std::runtime_error("'-' has no note to hold");
        std::vector<Note>& notes = _recipe.voices.back().notes;
        for (std::size_t i = notes.size() - _sounding; i < notes.size(); ++i) notes[i].duration += _stepSeconds;
    }

    /// Moves the current voice to a time, letting go of its notes.
    void moveTo(double seconds)
    {
        _now = seconds;
        _sounding = 0;
    }

    Recipe _recipe;
    double _beatSeconds = 1;
    double _lengthBeats = 0;
    double _stepSeconds = 1;
    double _now = 0;
    std::size_t _sounding = 0;
};

} // namespace

Recipe readRecipe(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    Parser parser;
    int lineNumber = 0;
    try {
        for (std::string text; std::getline(file, text);) {
            ++lineNumber;
            parser.readLine(text);
        }
        return parser.finish();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(path.string() + ":" + std::to_string(lineNumber) + ": " + error.what());
    }
}

} // namespace tessaloom::synth
