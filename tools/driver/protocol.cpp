/*
 * Turns one line of text into a call on the driver, and the outcome into one line of JSON. The
 * first word picks a command from a table, and its handler gets the rest of the line uncut, since
 * some take words and others free text. Handlers add their fields to an answer that starts as ok,
 * or throw, which replaces it with a failure.
 */
#include "driver/protocol.h"

#include "driver/driver.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tessaloom::driver {
namespace {

using Answer = nlohmann::ordered_json;

constexpr std::string_view blanks = " \t";

/// Thrown when a command's arguments are not those of its usage.
struct BadArguments {};

/// Takes the first word off a text, with the one blank that ends it.
std::string_view takeWord(std::string_view& text)
{
    // A text of nothing but blanks gives npos here; the minimum turns that into removing
    // everything, and the word comes out empty.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(blanks));
    // Only one blank goes, so "type  hi" with two blanks still types the second one.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

/// The words of a text that must hold just so many.
template <std::size_t count>
std::array<std::string_view, count> words(std::string_view text)
{
    // Too few words and too many both throw. With a count of 0 this merely checks that nothing
    // follows the command.
    std::array<std::string_view, count> found;
    for (std::string_view& word : found)
        if (word = takeWord(text); word.empty()) throw BadArguments{};
    if (!takeWord(text).empty()) throw BadArguments{};
    return found;
}

template <typename Number>
Number numberIn(std::string_view word)
{
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The number must use up the whole word, so "12px" fails. from_chars also reads "inf" and
    // "nan" as floats, which the last test refuses.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) throw BadArguments{};
    return number;
}

/// A length on the stage, free of the noise of single precision, and whole where it is whole.
Answer length(float value)
{
    // Three decimals are kept: a float 12.3 is really about 12.3000002 and comes out as 12.3,
    // while 100.0004 comes out as the integer 100.
    constexpr double steps = 1000;
    const double rounded = std::round(value * steps) / steps;
    return rounded == std::trunc(rounded) ? Answer(std::llround(rounded)) : Answer(rounded);
}

void tick(Driver& driver, std::string_view arguments, Answer&)
{
    const int frames = numberIn<int>(words<1>(arguments)[0]);
    if (frames < 0) throw BadArguments{};
    driver.tick(frames);
}

void get(Driver& driver, std::string_view arguments, Answer& answer)
{
    // Uses find() rather than get(), so a missing clip is a normal answer with "exists" false and
    // not a failure.
    const std::optional<ClipView> view = driver.find(words<1>(arguments)[0]);
    answer["exists"] = view.has_value();
    if (!view) return;
    answer["frame"] = view->frame;
    answer["label"] = view->label;
    answer["x"] = length(view->position.x);
    answer["y"] = length(view->position.y);
    answer["visible"] = view->visible;
    answer["box"] = {length(view->box.left), length(view->box.top), length(view->box.width), length(view->box.height)};
    // The field is left out for a clip without text, which differs from an empty text.
    if (view->text) answer["text"] = *view->text;
}

void press(Driver& driver, std::string_view arguments, Answer&)
{
    driver.press(words<1>(arguments)[0]);
}

void drag(Driver& driver, std::string_view arguments, Answer&)
{
    const auto [from, to] = words<2>(arguments);
    driver.drag(from, to);
}

// Taking the host's method as a template argument gives each of the three touches a plain function
// that fits the command table.
template <void (host::Host::*event)(clip::Point)>
void touch(Driver& driver, std::string_view arguments, Answer&)
{
    const auto [x, y] = words<2>(arguments);
    (driver.host().*event)({numberIn<float>(x), numberIn<float>(y)});
}

void back(Driver& driver, std::string_view arguments, Answer&)
{
    words<0>(arguments);
    driver.host().back();
}

void type(Driver& driver, std::string_view text, Answer&)
{
    // Passed on as it stands, with inner and trailing blanks, and possibly empty.
    driver.host().type(text);
}

void focus(Driver& driver, std::string_view arguments, Answer&)
{
    const auto [state] = words<1>(arguments);
    if (state != "on" && state != "off") throw BadArguments{};
    driver.host().setActive(state == "on");
}

void events(Driver& driver, std::string_view arguments, Answer& answer)
{
    // Indexed by Event::Kind, so the names must keep the order of that enum. A kind added there
    // without a name here makes at() throw.
    constexpr std::array kindNames{"sound", "request", "link", "clipboard", "share", "achievement", "video", "quit"};
    words<0>(arguments);
    Answer& list = answer["events"] = Answer::array();
    for (const Event& event : driver.recorder().takeEvents()) {
        Answer entry = {{"kind", kindNames.at(static_cast<std::size_t>(event.kind))}, {"value", event.value}};
        // Sounds are recorded as text but answered as a JSON number.
        if (event.kind == Event::Kind::Sound) entry["value"] = std::stoi(event.value);
        if (event.kind == Event::Kind::Request) entry["form"] = event.form;
        list.push_back(std::move(entry));
    }
}

void shot(Driver& driver, std::string_view file, Answer&)
{
    // Blanks within the name are allowed; only a name made of nothing else is refused.
    if (file.find_first_not_of(blanks) == std::string_view::npos) throw BadArguments{};
    driver.shot(std::string(file));
}

struct Command {
    std::string_view usage;
    void (*run)(Driver& driver, std::string_view arguments, Answer& answer);

    // "drag FROM TO" gives "drag". For "back" find() gives npos, and substr then keeps the whole
    // text.
    std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

// The usage serves twice: its first word is what the line is matched against, and all of it is
// shown when the arguments are wrong.
constexpr Command commands[] = {
    {"tick N", tick},
    {"get PATH", get},
    {"press PATH", press},
    {"drag FROM TO", drag},
    {"down X Y", touch<&host::Host::touchDown>},
    {"move X Y", touch<&host::Host::touchMove>},
    {"up X Y", touch<&host::Host::touchUp>},
    {"back", back},
    {"type TEXT", type},
    {"focus on|off", focus},
    {"events", events},
    {"shot FILE", shot},
};

Answer failure(const std::string& reason)
{
    return {{"ok", false}, {"error", reason}};
}

Answer run(Driver& driver, std::string_view line)
{
    // This also shortens the line, so what the handler receives starts after the name.
    const std::string_view name = takeWord(line);
    const Command* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) return failure("unknown command \"" + std::string(name) + "\"");
    // BadArguments is not a std::exception and needs its own handler. Fields that were set before
    // a throw are dropped with the answer.
    try {
        Answer answer = {{"ok", true}};
        command->run(driver, line, answer);
        return answer;
    } catch (const BadArguments&) {
        return failure("usage: " + std::string(command->usage));
    } catch (const std::exception& error) {
        return failure(error.what());
    }
}

} // namespace

std::string answer(Driver& driver, std::string_view line)
{
    // Lets lines that end in CRLF work, where the last argument would otherwise carry the carriage
    // return.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // The indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8, such as in an
    // echoed command name, are replaced, where the default would throw.
    return run(driver, line).dump(-1, ' ', false, Answer::error_handler_t::replace);
}

} // namespace tessaloom::driver
