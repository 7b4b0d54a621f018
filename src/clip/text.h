#pragma once

#include "clip/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaloom::clip {

enum class Align { Start, Centre, End };

/// How a text block is set.
struct TextStyle {
    float size = 20; ///< the face's em, in stage units
    Color color = rgb(0xf1f1f1);
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;
    float outline = 0; ///< the width of a rim around the letters
    Color outlineColor = rgb(0x24162b);
    float lineHeight = 1.3F; ///< in ems
    bool wraps = false;      ///< long lines break at the block's width
    /// A text too big for its box shrinks, down to this share of its size; beyond that it is cut with an ellipsis.
    float leastScale = 0.5F;

    bool operator==(const TextStyle&) const = default;
};

/// A stretch of one line in one colour.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    /// Drawn centred on the run, as high as the line. Such a run holds blanks, and is at least as wide as its picture.
    std::string picture;

    bool operator==(const TextRun&) const = default;
};

/// One stored line. An empty one still takes a line's height, and blanks are never collapsed.
struct TextLine {
    std::vector<TextRun> runs;
    std::optional<Align> align;
    std::optional<float> size;

    bool operator==(const TextLine&) const = default;
};

/// Lines of text set inside a box, which they never leave. The bytes may be anything; bad UTF-8 must still draw.
struct TextBlock {
    Size size;
    TextStyle style;
    std::vector<TextLine> lines;

    bool operator==(const TextBlock&) const = default;
};

/// One line of one run for each line of a text.
std::vector<TextLine> plainLines(std::string_view text);
/// The lines' texts, joined by line breaks.
std::string plainText(const std::vector<TextLine>& lines);

/// Whether a byte may be typed into a field that takes any text: every byte of UTF-8 but the control characters.
bool isPrintable(char character);
/// Adds typed text at the end of the last line, in the colour of its last run. A picture's run keeps its blanks.
void appendTyped(std::vector<TextLine>& lines, std::string_view typed);
/// Takes back the last character: a whole UTF-8 sequence, a whole picture, or the break before an empty last line.
void eraseLast(std::vector<TextLine>& lines);

} // namespace tessaloom::clip
