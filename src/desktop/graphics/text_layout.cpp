#include "desktop/graphics/text_layout.h"

#include "desktop/graphics/characters.h"
#include "desktop/graphics/text_rows.h"

#include <algorithm>
#include <limits>

namespace tessaloom::desktop {

namespace {

/// How far the baseline lies below the middle of capitals, digits, Hangul and kana, in ems.
constexpr float baselineDrop = 0.35F;
/// The height that letters need around that middle, descenders included, in ems.
constexpr float letterHeight = 1.15F;
/// Keeps rounding from shrinking a text that fits exactly.
constexpr float tolerance = 0.01F;
constexpr int shrinkSteps = 7;
constexpr char32_t ellipsis = U'…';

float shareBefore(clip::Align align)
{
    return align == clip::Align::Start ? 0 : align == clip::Align::Centre ? 0.5F : 1;
}

/// Sets one block. Shrinking the text is worked as growing its room, so all lengths are those at full size.
class Typesetter {
public:
    Typesetter(const clip::TextBlock& block, const TextMetrics& metrics)
        : _box(block.size), _style(block.style), _metrics(metrics), _text(measureText(block, metrics))
    {
    }

    TextLayout layOut()
    {
        if (_text.paragraphs.empty()) return {};
        shrinkToFit();
        _layout.rows = static_cast<int>(_rows.size());
        const bool dropsRows = dropRowsBelowBox() || !_text.whole;

        // The space above the first row and below the last is kept only while there is room for it.
        const float spare = _room.height - heightOfRows();
        if (spare < -2 * tolerance) return {.scale = _layout.scale, .cut = true};
        const float margin = std::min(leading(_rows.front()), spare / 2);
        float top = margin + (spare - 2 * margin) * shareBefore(_style.verticalAlign) - leading(_rows.front());
        for (const TextRow& row : _rows) {
            place(row, top, dropsRows && &row == &_rows.back());
            top += height(row);
        }
        return std::move(_layout);
    }

private:
    float height(const TextRow& row) const { return row.paragraph->size * _style.lineHeight; }

    /// The empty space above a row's letters, and again below them.
    float leading(const TextRow& row) const
    {
        const float space = (height(row) - row.paragraph->size * letterHeight) / 2;
        const bool hasPicture =
            std::ranges::any_of(row.cells, [](const TextCell& cell) { return cell.picture != nullptr; });
        return hasPicture ? std::min(space, _style.outline) : space;
    }

    float heightOfRows() const
    {
        float total = -leading(_rows.front()) - leading(_rows.back());
        for (const TextRow& row : _rows) total += height(row);
        return total;
    }

    bool tooWide(std::span<const TextCell> cells, float extra = 0) const
    {
        return widthOf(cells) + extra > _room.width + tolerance;
    }

    /// Breaks the text into rows at a scale, and says whether they fit.
    bool setScale(float scale)
    {
        _layout.scale = scale;
        _room = {_box.width / scale - 2 * _style.outline, _box.height / scale - 2 * _style.outline};
        _rows = wrapRows(_text.paragraphs, _style.wraps ? _room.width + tolerance : std::numeric_limits<float>::max());
        return heightOfRows() <= _room.height + tolerance &&
               std::ranges::none_of(_rows, [&](const TextRow& row) { return tooWide(row.cells); });
    }

    void shrinkToFit()
    {
        if (setScale(1)) return;
        // However little the style allows, one row must fit.
        const float oneRow = height(_rows.front()) - 2 * leading(_rows.front()) + 2 * _style.outline;
        float fitting = std::clamp(std::min(_style.leastScale, _box.height / oneRow), tolerance, 1.F), tooLarge = 1;
        if (!setScale(fitting)) return;
        for (int step = 0; step < shrinkSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (setScale(middle) ? fitting : tooLarge) = middle;
        }
        setScale(fitting);
    }

    /// Says whether any had to go.
    bool dropRowsBelowBox()
    {
        float bottom = height(_rows.front()) - leading(_rows.front());
        const auto firstBelow = std::find_if(_rows.begin() + 1, _rows.end(), [&](const TextRow& row) {
            bottom += height(row);
            return bottom - leading(row) > _room.height + 2 * tolerance;
        });
        const bool drops = firstBelow != _rows.end();
        _rows.erase(firstBelow, _rows.end());
        return drops;
    }

    /// As much of a row as fits before an ellipsis.
    std::vector<TextCell> abridged(const TextRow& row) const
    {
        TextCell dots{ellipsis, _metrics.advance(ellipsis) * row.paragraph->size, _style.color};
        std::vector<TextCell> cells;
        float room = _room.width - dots.width;
        if (room < 0) return cells;
        for (const TextCell& cell : row.cells) {
            room -= cell.width;
            if (room < 0) break;
            cells.push_back(cell);
            dots.color = cell.color;
        }
        cells.push_back(dots);
        return cells;
    }

    void place(const TextRow& row, float top, bool moreFollows)
    {
        const bool cuts = moreFollows || tooWide(row.cells);
        _layout.cut |= cuts;
        const std::vector<TextCell> cells = cuts ? abridged(row) : std::vector(row.cells.begin(), row.cells.end());

        const float scale = _layout.scale, size = row.paragraph->size, middle = _style.outline + top + height(row) / 2;
        float x = _style.outline + (_room.width - widthOf(cells)) * shareBefore(row.paragraph->align);
        for (const TextCell& cell : cells) {
            if (cell.picture)
                _layout.pictures.push_back(
                    {*cell.picture, clip::Rect::around({(x + cell.width / 2) * scale, middle * scale},
                                                       {cell.pictureWidth * scale, height(row) * scale})});
            else if (!isBlank(cell.character))
                _layout.characters.push_back(
                    {cell.character, {x * scale, (middle + baselineDrop * size) * scale}, size * scale, cell.color});
            x += cell.width;
        }
    }

    clip::Size _box;
    const clip::TextStyle& _style;
    const TextMetrics& _metrics;
    MeasuredText _text;
    clip::Size _room;
    std::vector<TextRow> _rows;
    TextLayout _layout;
};

} // namespace

TextLayout layOutText(const clip::TextBlock& block, const TextMetrics& metrics)
{
    return Typesetter(block, metrics).layOut();
}

} // namespace tessaloom::desktop
