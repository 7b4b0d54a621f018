/*
 * Draws the map page: two tabs, a board of small area cards, a large preview, and the stages
 * joined by a road. Board and road hold both maps on frames numbered by map type, and the preview
 * has a frame for each area or floor, so the page changes map or area by moving these clips to
 * another frame. What is added later lies on top, so the order of the calls matters.
 */
#include "game/lobby/map/map_layout.h"
#include "game/lobby/map/map_page.h"
#include "game/menu/menu_look.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"
#include "game/ui/row.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessaloom::game {
namespace {

using clip::Rect;
using namespace mapLayout;

/// The backdrop of an area or a floor, as large as it must be to fill a window and cut to it.
Symbol scenery(GameType map, int area, Size window)
{
    // The picture keeps its shape and covers the window: its height is the larger of the window's
    // own and the one the window's width asks for. A window of 100 by 40 needs a height of about
    // 47.9, so the mask cuts off the extra 7.9.
    constexpr float aspect = 480.F / 230;
    const float height = std::max(window.height, window.width / aspect);
    Symbol view;
    view.mask(Rect::around({}, window));
    view.add(
        picture(numbered(map == GameType::Dungeon ? "areas/dungeon" : "areas/area", area), {height * aspect, height}));
    return view;
}

Symbol mapTab(const std::string& icon, std::string_view caption, float textSize)
{
    constexpr Size size = menuTabSize, box{120, 38};
    Symbol tab(selectedFrame);
    tab.stopEverywhere().button();
    for (const int frame : {normalFrame, selectedFrame}) {
        const bool isSelected = frame == selectedFrame;
        TextStyle style = outlined(textSize, isSelected ? palette::highlight : palette::tan);
        style.lineHeight = 1.05F;
        tab.add(kit(isSelected ? "tab_selected" : "tab", size)).frame(frame);
        tab.add(text(box, style, caption)).at(18, 2).frame(frame);
    }
    tab.add(picture(icon, 34)).at(-46, 2);
    addBlankButton(tab, size);
    return tab;
}

/// A small card of an area, which lies under `mc_veil` until the area is reached.
Symbol areaButton(GameType map, int area, Size size)
{
    const Size window{size.width - 10, size.height - 10};
    // The board asks for one card more than the map has areas. That last card has no scenery and
    // shows "?" over an opaque veil.
    const bool exists = area <= sizeOf(map).areas;
    const std::string caption = !exists ? "?" : numbered(map == GameType::Dungeon ? "B" : "", area);
    Symbol veil;
    veil.add(clip::Fill{window, palette::ink}).posed({.opacity = exists ? 0.8F : 1});
    veil.add(picture("icons/lock", 17)).at(window.width / 2 - 4, window.height / 2 - 5);

    Symbol button(selectedFrame);
    button.stopEverywhere().button();
    button.add(kit("card", size));
    if (exists) button.add(scenery(map, area, window));
    // Over the scenery but under the caption, so the number can still be read on a veiled card.
    button.add("mc_veil", std::move(veil));
    button.add(text({size.width - 8, 28}, outlined(20), caption));
    button.add(kit("selection", {size.width + 8, size.height + 8}))
        .frame(selectedFrame)
        .motion(bump(1.2F))
        .untouchable();
    addBlankButton(button, size);
    return button;
}

Symbol areaButtonBoard()
{
    Symbol board(numberOf(GameType::Dungeon));
    board.stopEverywhere();
    for (const auto& [map, rows] : {std::pair{GameType::Area, 2}, {GameType::Dungeon, 1}}) {
        // The count must divide evenly by the rows: 7 cards in 2 rows would make 3 columns, and
        // the card of index 6 would fall into a third row.
        const int count = sizeOf(map).areas + 1, columns = count / rows;
        const Size cell{(areaButtons.width - 12) / static_cast<float>(columns),
                        (areaButtons.height - 10) / static_cast<float>(rows)};
        for (int index = 0; index < count; ++index) {
            const auto [row, column] = std::div(index, columns);
            board
                .add(numbered(areaButtonFamily(map), index + 1),
                     areaButton(map, index + 1, {cell.width - 2, cell.height - 2}))
                .at(areaButtons.centre() + Point{inRow(column, columns, cell.width), inRow(row, rows, cell.height)})
                .frame(numberOf(map));
        }
    }
    return board;
}

/// The chosen area's picture hides a padlock, which is all that a locked one shows.
Symbol areaPreview()
{
    constexpr Size window{preview.width - 16, preview.height - 16};
    constexpr float nameHeight = 34, nameY = (window.height - nameHeight) / 2;
    // The last dungeon floor's frame sets the length of the clip, so no other picture may have a
    // higher one.
    Symbol pictures(pictureFrame(GameType::Dungeon, dungeonMap.areas));
    pictures.stopEverywhere().label(1, "blank");
    for (const GameType map : {GameType::Area, GameType::Dungeon})
        for (int area = 1; area <= sizeOf(map).areas; ++area)
            pictures.add(scenery(map, area, window))
                .frame(pictureFrame(map, area))
                .motion({{{0, {.flash = 0.5F}}, {8, {}, Ease::Out}}});

    Symbol card;
    card.add(kit("card_selected", preview.size()));
    card.add(clip::Fill{window, palette::ink});
    card.add(picture("icons/lock", 64)).at(0, -nameHeight / 2);
    card.add("mc_mapbg", std::move(pictures));
    card.add(clip::Fill{{window.width, nameHeight}, palette::night}).at(0, nameY).posed({.opacity = 0.6F});
    card.add("txt_name", text({window.width - 20, nameHeight - 2}, outlined(22, palette::highlight))).at(0, nameY);
    return card;
}

/// One straight piece of the road, which runs level or upright.
Placement& addStretch(Symbol& road, Point from, Point to)
{
    constexpr float width = 8;
    // One of the two distances must be zero, or the fill becomes a block. With the width added to
    // both, a stretch of 100 is a bar of 108 by 8 that reaches 4 past each point, so pieces
    // meeting at a corner leave no notch.
    const Point way = to - from;
    return road.add(clip::Fill{{std::abs(way.x) + width, std::abs(way.y) + width}, clip::rgb(0x6b4c3b)})
        .at(from + Point{way.x / 2, way.y / 2});
}

/// From one row to the next the road swings out to the side, where the buttons do not hide it.
Symbol stageRoad()
{
    constexpr float swing = 35;
    Symbol road(numberOf(GameType::Dungeon));
    road.stopEverywhere();
    for (const GameType map : {GameType::Area, GameType::Dungeon})
        for (int stage = 2; stage <= sizeOf(map).stages; ++stage) {
            const Point from = stagePlace(map, stage - 1), to = stagePlace(map, stage);
            // Within a row `out` is zero and one level stretch is enough, which needs the two
            // heights to be exactly equal. Between rows it points away from the centre: 35 for a
            // stage to the right, -35 for one to the left. The upright piece moves by that much
            // and two level ones tie it to the stages, which must share the same x.
            const Point out{from.y == to.y ? 0 : std::copysign(swing, from.x - stages.centre().x), 0};
            addStretch(road, from + out, to + out).frame(numberOf(map));
            if (out.x != 0)
                for (const Point end : {from, to}) addStretch(road, end, end + out).frame(numberOf(map));
        }
    return road;
}

/// Only the press area takes touches, so a stage that cannot be played does not dip.
Symbol stageButton(int stage)
{
    constexpr int current = numberOf(StageState::Current), locked = numberOf(StageState::Locked);
    Symbol button(locked);
    button.stopEverywhere().button();
    button.add(picture("effects/glow", 92)).frame(current).posed({.tint = palette::gold}).untouchable();
    // The pictures go on frames 1, 2 and 3 in this order, which must agree with the numbers of
    // `StageState`.
    for (int frame = 1; const char* spot : {"map/spot_cleared", "map/spot_current", "map/spot_locked"})
        button.add(picture(spot, 54)).at(0, 1).frame(frame++).untouchable();
    button.add("txt_num", text({38, 28}, outlined(20), std::to_string(stage)))
        .timeline({{current, {}}, {locked, {.opacity = 0.7F}}});
    button.add(picture("icons/swords", 26)).at(22, -16).frame(current).motion(times(3, bob(4, 24))).untouchable();
    addBlankButton(button, {64, 52});
    return button;
}

} // namespace

Symbol mapPageLook()
{
    Symbol page;
    page.add(text(menuTitleBox, menuTitleStyle(), "MAP")).at(menuTitleCentre);
    page.add("mc_map1", mapTab("icons/map", "AREA", 19)).at(leftTabCentre);
    page.add("mc_map2", mapTab("map/gate_open", "DRAGON\nDUNGON", 15)).at(rightTabCentre);
    page.add(kit("well", areaButtons.size())).at(areaButtons.centre());
    page.add("mc_mapbuttonclip", areaButtonBoard());
    page.add("mc_mapclip", areaPreview()).at(preview.centre());
    page.add(kit("well", stages.size())).at(stages.centre());
    page.add("mc_road", stageRoad());
    // The buttons start at the places of the area map. They are added after the road so that they
    // cover its ends.
    for (int stage = 1; stage <= areaMap.stages; ++stage)
        page.add(numbered("mc_stagenum", stage), stageButton(stage)).at(stagePlace(GameType::Area, stage));
    return page;
}

} // namespace tessaloom::game
