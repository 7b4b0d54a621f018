#pragma once

#include "desktop/graphics/text_layout.h"

#include <span>

namespace tessaloom::desktop {

/// One character, or one run that holds a picture. Widths are those before any shrinking.
struct TextCell {
    char32_t character = 0;
    float width = 0;
    clip::Color color;
    const std::string* picture = nullptr;
    float pictureWidth = 0;
};

/// A stored line, measured.
struct Paragraph {
    std::vector<TextCell> cells;
    float size = 0;
    clip::Align align = clip::Align::Start;
};

struct MeasuredText {
    std::vector<Paragraph> paragraphs;
    bool whole = true; ///< false when the text was longer than any box could show, and its rest was left unread
};

/// The part of a paragraph that stands on one baseline.
struct TextRow {
    const Paragraph* paragraph;
    std::span<const TextCell> cells;
};

/// The result points into the block.
MeasuredText measureText(const clip::TextBlock& block, const TextMetrics& metrics);
/// Breaks paragraphs into rows no wider than `width`. Only the blanks at a break are dropped.
std::vector<TextRow> wrapRows(std::span<const Paragraph> paragraphs, float width);
float widthOf(std::span<const TextCell> cells);

} // namespace tessaloom::desktop
