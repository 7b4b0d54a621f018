/*
 * Breaks a text block into rows in two steps. measureText() turns its lines into paragraphs of
 * cells with full-size widths, and wrapRows() cuts these into rows for a given width, so a new
 * width needs no new measuring. Rows point into the paragraphs, and picture cells into the block,
 * so both must outlive them.
 */
#include "desktop/graphics/text_rows.h"

#include "desktop/graphics/characters.h"

#include <algorithm>

namespace tessaloom::desktop {

namespace {

/// More characters and lines than the whole stage shows legibly.
constexpr int mostCharacters = 6000;
/// A picture wraps as a kanji does.
constexpr char32_t pictureCharacter = U'絵';

/// How many of the cells make the next row: up to the last place to wrap, or as many as fit of an overlong word.
std::size_t rowLength(std::span<const TextCell> cells, float width)
{
    std::size_t lastBreak = 0;
    bool hasInk = false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Waiting for ink keeps leading blanks from becoming a row of their own, and also ensures
        // that cell i - 1 exists.
        if (hasInk && mayWrapBetween(cells[i - 1].character, cells[i].character)) lastBreak = i;
        width -= cells[i].width;
        // Blanks may hang over the edge; only ink ends a row. With width 3 and cells of width 1,
        // "ab cd" gives 3 cells if it may wrap before the c, and "abcd" without a place to wrap
        // also gives 3.
        if (isBlank(cells[i].character)) continue;
        // At least one cell is taken even if it is too wide, or wrapRows() would never finish.
        if (width < 0 && i > 0) return lastBreak > 0 ? lastBreak : i;
        hasInk = true;
    }
    return cells.size();
}

} // namespace

MeasuredText measureText(const clip::TextBlock& block, const TextMetrics& metrics)
{
    std::vector<Paragraph> paragraphs;
    int room = mostCharacters;
    for (const clip::TextLine& line : block.lines) {
        // A line uses up room even when it is empty, so the number of paragraphs is bounded too.
        if (--room < 0) return {std::move(paragraphs), false};
        const Paragraph empty{.size = line.size.value_or(block.style.size),
                              .align = line.align.value_or(block.style.align)};
        paragraphs.push_back(empty);

        for (const clip::TextRun& run : line.runs) {
            const clip::Color color = run.color.value_or(block.style.color);
            float blanksWidth = 0;
            for (std::string_view rest = run.text; !rest.empty();) {
                if (--room < 0) return {std::move(paragraphs), false};
                const char32_t character = takeCharacter(rest);
                if (character == U'\n') paragraphs.push_back(empty);
                if (isInvisible(character)) continue;
                const float width = metrics.advance(character) * empty.size;
                if (run.picture.empty())
                    paragraphs.back().cells.push_back({character, width, color});
                else
                    blanksWidth += width;
            }
            if (run.picture.empty()) continue;
            // A picture run's own text only reserves width. At size 20, line height 1.2 and aspect
            // 1.5 the picture is 36 wide; text 40 wide would widen the cell to 40.
            const float width = metrics.pictureAspect(run.picture) * empty.size * block.style.lineHeight;
            paragraphs.back().cells.push_back(
                {pictureCharacter, std::max(blanksWidth, width), color, &run.picture, width});
        }
    }
    return {std::move(paragraphs)};
}

std::vector<TextRow> wrapRows(std::span<const Paragraph> paragraphs, float width)
{
    std::vector<TextRow> rows;
    for (const Paragraph& paragraph : paragraphs) {
        std::span<const TextCell> rest = paragraph.cells;
        // The body runs once even without cells, so an empty paragraph still takes up a row.
        do {
            auto row = rest.first(rowLength(rest, width));
            rest = rest.subspan(row.size());
            // Blanks are trimmed where the text wraps or overflows, after the rest has moved past
            // them, so they neither count as width nor start the next row.
            if (!rest.empty() || widthOf(row) > width)
                while (!row.empty() && isBlank(row.back().character)) row = row.first(row.size() - 1);
            rows.push_back({&paragraph, row});
        } while (!rest.empty());
    }
    return rows;
}

float widthOf(std::span<const TextCell> cells)
{
    float width = 0;
    for (const TextCell& cell : cells) width += cell.width;
    return width;
}

} // namespace tessaloom::desktop
