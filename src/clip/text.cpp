/*
 * Turns plain text into lines of runs and back, and edits the end of such lines for an input
 * field. Typing and erasing change the lines in place and work from the last run backwards, so the
 * runs before it keep their colours.
 */
#include "clip/text.h"

namespace tessaloom::clip {

std::vector<TextLine> plainLines(std::string_view text)
{
    std::vector<TextLine> lines;
    for (std::size_t start = 0;;) {
        // On the last line `end` is npos, and substr cuts the oversized count to what is left. An
        // empty text still gives one line with an empty run.
        const std::size_t end = text.find('\n', start);
        lines.push_back({.runs = {{.text = std::string(text.substr(start, end - start))}}});
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

std::string plainText(const std::vector<TextLine>& lines)
{
    std::string text;
    for (const TextLine& line : lines) {
        if (&line != &lines.front()) text += '\n';
        for (const TextRun& run : line.runs) text += run.text;
    }
    return text;
}

bool isPrintable(char character)
{
    // Where char is signed, bytes from 0x80 up would be negative and fail the test without this
    // cast.
    const auto byte = static_cast<unsigned char>(character);
    return byte >= 0x20 && byte != 0x7f;
}

void appendTyped(std::vector<TextLine>& lines, std::string_view typed)
{
    if (typed.empty()) return;
    if (lines.empty()) lines.emplace_back();
    std::vector<TextRun>& runs = lines.back().runs;
    if (runs.empty() || !runs.back().picture.empty())
        runs.push_back({.color = runs.empty() ? std::nullopt : runs.back().color});
    runs.back().text += typed;
}

void eraseLast(std::vector<TextLine>& lines)
{
    constexpr auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; };
    while (!lines.empty()) {
        std::vector<TextRun>& runs = lines.back().runs;
        if (runs.empty()) {
            if (lines.size() > 1) lines.pop_back();
            return;
        }
        TextRun& run = runs.back();
        if (!run.picture.empty()) {
            runs.pop_back();
            return;
        }
        // An earlier erase can leave such a run. It holds no character, so the search goes on to
        // the run before it.
        if (run.text.empty()) {
            runs.pop_back();
            continue;
        }
        // An emptied run stays, so that what is typed next takes its colour.
        std::size_t last = run.text.size() - 1;
        while (last > 0 && isContinuation(run.text[last])) --last;
        // `last` now stands on the lead byte, so a three-byte character goes as a whole.
        run.text.erase(last);
        return;
    }
}

} // namespace tessaloom::clip
