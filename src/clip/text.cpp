#include "clip/text.h"

namespace tessaloom::clip {

std::vector<TextLine> plainLines(std::string_view text)
{
    std::vector<TextLine> lines;
    for (std::size_t start = 0;;) {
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

} // namespace tessaloom::clip
