/*
 * Gives the rows of the my-info page a common card, icon and caption style.
 */
#include "game/lobby/info/info_rows.h"

namespace tessaloom::game {

clip::Rect addInfoRow(Symbol& view, clip::Rect row, const std::string& icon)
{
    constexpr float iconRoom = 52, margin = 12;
    view.add(kit("card", row.size())).at(row.centre());
    view.add(picture(icon, 32)).at(row.left + 28, row.centre().y);
    // For levelRow, at left 32 and 416 wide, the room starts at 84 and is 352 wide.
    return {row.left + iconRoom, row.top, row.width - iconRoom - margin, row.height};
}

TextStyle infoCaptionStyle()
{
    TextStyle style = plain(15, palette::gold, Align::Start);
    style.lineHeight = 1.15F;
    return style;
}

} // namespace tessaloom::game
