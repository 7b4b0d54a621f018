/*
 * Builds the information page's picture as a single symbol: the level card, two account rows,
 * three progress rows and two notes. Each builder adds its parts to the same symbol, and addRow
 * turns a row's rectangle into the places of a caption and a value. The value fields are created
 * empty under fixed names such as txt_1 to txt_6, so whatever fills them depends on those names
 * staying as they are.
 */
#include "game/lobby/info/info_layout.h"
#include "game/lobby/info/info_rows.h"
#include "game/lobby/info/my_info.h"
#include "game/ui/buttons.h"
#include "game/ui/progress_bar.h"

namespace tessaloom::game {
namespace {

using clip::Rect;
using namespace infoLayout;

constexpr Size captionBox{90, 38};

/// The places of a row's caption and of its value.
struct Columns {
    Point caption;
    Rect value;
};

// Works in centres for the caption and in edges for the value. With room from 60 to 440, the
// caption is centred at 105 and the value runs from 160 to 440, 28 high around the row's middle.
Columns addRow(Symbol& look, Rect row, const std::string& icon)
{
    const Rect room = addInfoRow(look, row, icon);
    const float y = room.centre().y, valueLeft = room.left + captionBox.width + 10;
    return {{room.left + captionBox.width / 2, y}, {valueLeft, y - 14, room.right() - valueLeft, 28}};
}

// Centres the field on its box, but hands back the placement so that a caller can move it, as
// addProgress does with the two location lines.
Placement& addValue(Symbol& look, std::string name, Rect box, float size = 19)
{
    return look.add(std::move(name), text(box.size(), plain(size, palette::white, Align::Start))).at(box.centre());
}

void addLevel(Symbol& look)
{
    const Point centre = levelRow.centre();
    constexpr Size bar{284, 16};
    Symbol gauge;
    gauge.add(kit("gauge", {bar.width + 10, bar.height + 10}));
    gauge.add("mc_expbar", progressBar(bar, clip::rgb(0x3fa9f5)));
    // The gauge is built around its own middle, so the bar runs from -142 to 142 and the icon sits
    // at -150, over its left end.
    gauge.add(picture("icons/exp", 34)).at(-bar.width / 2 - 8, -1);

    look.add(kit("card_selected", levelRow.size())).at(centre);
    look.add(picture("hero/portrait", 78)).at(levelRow.left + 52, centre.y);
    look.add(text({72, 28}, outlined(20, palette::gold, Align::Start), "LEVEL")).at(164, centre.y - 15);
    look.add("txt_levelnum", text({50, 42}, outlined(32, palette::white, Align::Start))).at(225, centre.y - 18);
    look.add("txt_expnum", text({176, 26}, outlined(17, palette::white, Align::End))).at(344, centre.y - 12);
    look.add(std::move(gauge)).at(287, centre.y + 20);
}

void addAccount(Symbol& look)
{
    const Columns id = addRow(look, idRow, "icons/menu_info");
    look.add(text(captionBox, infoCaptionStyle(), "MY ID")).at(id.caption);
    addValue(look, "txt_1", id.value);

    constexpr Size copySize{100, 44};
    Symbol copy = buttonFace(ButtonColor::Blue, copySize);
    // The icon covers -41 to -17 and the text -15 to 41, which keeps the pair centred on the
    // button.
    copy.add(picture("icons/copy", 24)).at(-29, captionLift);
    addLanguageText(copy, "17_5", {56, 28}, outlined(16)).at(13, captionLift);
    addBlankButton(copy, copySize);

    Columns key = addRow(look, keyRow, "icons/lock");
    // The field gives up the width of the copy button at the row's right end, which is why these
    // columns are not const like the others.
    key.value.width -= copySize.width;
    look.add(text(captionBox, infoCaptionStyle(), "SKEY")).at(key.caption);
    addValue(look, "txt_2", key.value);
    look.add("mc_copy", std::move(copy)).at(keyRow.right() - 6 - copySize.width / 2, keyRow.centre().y);
}

void addProgress(Symbol& look)
{
    const Columns vital = addRow(look, vitalRow, "icons/vital");
    addLanguageText(look, "18", captionBox, infoCaptionStyle()).at(vital.caption);
    addValue(look, "txt_3", vital.value);

    const Columns location = addRow(look, locationRow, "icons/map");
    addLanguageText(look, "19", captionBox, infoCaptionStyle()).at(location.caption);
    // Two fields share one value box. Moved 12 up and 12 down, their lines stand 24 apart.
    addValue(look, "txt_4", location.value, 16).at(location.value.centre() - Point{0, 12});
    addValue(look, "txt_5", location.value, 16).at(location.value.centre() + Point{0, 12});

    const Columns record = addRow(look, recordRow, "icons/swords");
    addLanguageText(look, "20", captionBox, infoCaptionStyle()).at(record.caption);
    addValue(look, "txt_6", record.value);
}

/// The notes end in empty lines, so each box reaches down behind what follows it.
void addNotes(Symbol& look)
{
    constexpr Size box{notes.width - 8, 56};
    TextStyle style = wrapping(plain(13, palette::tan, Align::Start));
    // Aligned to the top, the first line stays put however many empty lines follow it; centred,
    // they would push it up.
    style.verticalAlign = Align::Start;
    addLanguageText(look, "23", box, style).at(notes.centre().x, notes.top + 2 + box.height / 2);
    addLanguageText(look, "24", box, style).at(notes.centre().x, notes.top + 22 + box.height / 2);
}

} // namespace

Symbol myInfoLook()
{
    Symbol look;
    addLevel(look);
    addAccount(look);
    addProgress(look);
    addNotes(look);
    return look;
}

} // namespace tessaloom::game
