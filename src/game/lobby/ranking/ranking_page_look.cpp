/*
 * Draws the ranking page: a fixed heading over a masked window, behind which a board of 30 rows
 * slides. Rows are laid out in stage units by `row`, and the heading and the rows share the same
 * columns, so they stay aligned. The texts and the markers of the player's own row are named by
 * row index, for the page's code to fill later.
 */
#include "game/lobby/ranking/ranking_layout.h"
#include "game/lobby/ranking/ranking_page.h"
#include "game/menu/menu_look.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

using clip::Rect;
using namespace rankingLayout;

// `x` is the middle of the column, not its left edge: the ID column at 168 with a width of 148
// runs from 94 to 242.
struct Column {
    std::string_view head;
    float x, width;
    Align align;
};

constexpr Column numberColumn{"NO.", 62, 44, Align::Centre};
constexpr Column idColumn{"ID", 168, 148, Align::Start};
constexpr Column recordColumn{"RECORD", 343, 190, Align::End};

/// A text too long for its column is cut rather than shrunk beyond reading.
clip::TextBlock cell(const Column& column, float size, clip::Color color, std::string_view content = {})
{
    TextStyle style = plain(size, color, column.align);
    style.leastScale = 0.7F;
    return text({column.width, 26}, style, content);
}

void addRow(Symbol& board, int index)
{
    const Rect place = row(index);
    const float y = place.centre().y;
    const bool hasMedal = index < medalCount;
    if (hasMedal)
        board.add(kit("card", place.size())).at(place.centre());
    else if (index % 2 == 0)
        board.add(clip::Fill{place.size(), palette::tan}).at(place.centre()).posed({.opacity = 0.1F});
    // Marks the player's own row.
    board.add(numbered("mc_own", index), kit("gauge_fill", {place.width - 6, place.height - 4}))
        .at(place.centre())
        .posed({.opacity = 0.55F, .tint = clip::rgb(0x2a7fe0)})
        .hidden();

    // Rows count from 0 but ranks and medal pictures from 1, so row 0 gets medal 1 and row 3 the
    // number 4.
    if (hasMedal)
        board.add(picture(numbered("icons/medal", index + 1), 38)).at(numberColumn.x, y);
    else
        board.add(cell(numberColumn, 16, palette::gold, std::to_string(index + 1))).at(numberColumn.x, y);
    board.add(numbered("txt_id", index), cell(idColumn, hasMedal ? 19 : 16, palette::white)).at(idColumn.x, y);
    board.add(numbered("txt_score", index), cell(recordColumn, hasMedal ? 16 : 15, palette::highlight))
        .at(recordColumn.x, y);
}

Symbol rankingBoard()
{
    // The hit area spans all rows, from 182 to 1085, so that a drag can start anywhere on the
    // board and not just on a drawn part.
    const Rect whole = row(0).united(row(rowCount - 1));
    Symbol board;
    board.add(clip::HitArea{whole.size()}).at(whole.centre());
    for (int index = 0; index < rowCount; ++index) addRow(board, index);
    return board;
}

Symbol rankingPanel()
{
    using enum RankingFrame;
    Symbol window;
    // The window shows 180 to 638. Dragged up by the full 450, the last row ends at 635, just
    // inside it; a change to the row heights or the row count needs a new `scrollRange`.
    window.mask({list.left, list.top + 4, list.width, list.height - 8});
    window.add("mc_rankingdata", rankingBoard());

    Symbol panel(numberOf(List));
    // `Loading` is not a stop, so the panel plays on from there to `Waiting` by itself.
    panel.stopAt(numberOf(Idle)).stopAt(numberOf(Waiting)).stopAt(numberOf(List));
    panel.add(kit("well", list.size())).at(list.centre());
    panel.add(picture("icons/menu_rank", 240)).at(list.centre() + Point{0, 60}).posed({.opacity = 0.08F});
    panel.add(loadingSign()).at(list.centre()).frames(numberOf(Loading), numberOf(Waiting));
    panel.add(std::move(window)).frame(numberOf(List)).motion(fadeIn(6, -1));
    return panel;
}

} // namespace

Symbol rankingPageLook()
{
    Symbol page;
    addMenuTitle(page, "56");
    page.add(kit("plate", heads.size())).at(heads.centre());
    for (const Column& column : {numberColumn, idColumn, recordColumn})
        page.add(cell(column, 17, palette::brown, column.head)).at(column.x, heads.centre().y);
    page.add("mc_rankingclip", rankingPanel());
    addLanguageText(page, "57", note.size(), plain(16, palette::tan)).at(note.centre());
    return page;
}

} // namespace tessaloom::game
