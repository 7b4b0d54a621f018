/*
 * Reads the text from front to back and cuts it into lines of runs, each run having one colour or
 * one picture. Each turn of the loop takes a marker, a picture or a single byte off the front, so
 * it always ends.
 */
#include "game/texts/markup.h"

namespace tessaloom::game {

namespace {

/// Takes a prefix off the text, if it is there.
bool skip(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Takes a picture off the front of the text, if one stands there.
std::optional<clip::TextRun> takePicture(std::string_view& text)
{
    if (!text.starts_with('{')) return std::nullopt;
    const auto colon = text.find_first_of(":}\n");
    if (colon == std::string_view::npos || text[colon] != ':') return std::nullopt;
    const auto end = text.find_first_not_of(' ', colon + 1);
    // Only blanks may stand between the colon and the closing brace. "{icons/gem:   }" gives the
    // picture "icons/gem" and three blanks; anything else returns nothing and the brace is kept as
    // plain text.
    if (end == std::string_view::npos || text[end] != '}') return std::nullopt;

    clip::TextRun run{.text = std::string(end - colon - 1, ' '), .picture = std::string(text.substr(1, colon - 1))};
    text.remove_prefix(end + 1);
    return run;
}

void append(std::vector<clip::TextRun>& runs, char byte, std::optional<clip::Color> color)
{
    // A picture's run is never extended, or the words after it would become part of its blanks.
    // Bytes of one UTF-8 character stay together, since the markers are plain ASCII and cannot
    // match inside it.
    if (runs.empty() || runs.back().color != color || !runs.back().picture.empty()) runs.push_back({.color = color});
    runs.back().text += byte;
}

} // namespace

std::vector<clip::TextLine> parseMarkup(std::string_view text, clip::Color highlightColor)
{
    // There is one line from the start, so an empty text still gives a line, and a closing line
    // break adds an empty one.
    std::vector<clip::TextLine> lines(1);
    std::optional<clip::Color> color;
    while (!text.empty()) {
        if (skip(text, "\n")) {
            lines.emplace_back();
        } else if (skip(text, "[[")) {
            color = highlightColor;
        } else if (skip(text, "]]")) {
            color.reset();
        } else if (auto picture = takePicture(text)) {
            lines.back().runs.push_back(std::move(*picture));
        } else {
            append(lines.back().runs, text.front(), color);
            text.remove_prefix(1);
        }
    }
    return lines;
}

} // namespace tessaloom::game
