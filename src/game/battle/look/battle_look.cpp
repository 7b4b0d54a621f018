/*
 * Builds the battle screen as one tree of named clips, from back to front: ground, scene, board,
 * effects, dragged piece, stage overlay. What is added later is drawn over what came before, so
 * the order of the add calls is part of the look. The monsters' clips get no place while the tree
 * is built; arrangeMonsters must place them on the live screen before moveTarget can follow a
 * slot. The functions for the live screen find its clips by name, so the names must agree
 * throughout.
 */
#include "game/battle/look/battle_look.h"

#include "clip/clip.h"
#include "game/battle/battle_layout.h"
#include "game/battle/look/effects.h"
#include "game/battle/look/figures.h"
#include "game/battle/look/frames.h"
#include "game/battle/look/gauges.h"
#include "game/battle/look/tiles.h"
#include "game/battle/overlay/stage_overlay.h"
#include "game/data/item.h"
#include "game/data/tables/lineups.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

using namespace battleLayout;

constexpr std::array targetSigns{"mc_targetring", "mc_targetarrow"};
constexpr Point rowComboPark{-243, 279}, columnComboPark{-214, 356};

// Frame 1 stays empty, the areas follow from frame 2 and the dungeon floors after them, so the
// last floor's frame is also the frame count. The centred picture has 6 to spare on each side and
// 3 above and below; jolt moves at most 5 sideways and 5/3 down.
Symbol backdropLook()
{
    // A little larger than the scene, so that a jolt bares no edge.
    constexpr Size size{scene.width + 12, scene.height + 6};
    Symbol backdrop(backdropFrame(GameType::Dungeon, dungeonMap.areas));
    backdrop.stopEverywhere();
    for (const auto& [map, family] : {std::pair{GameType::Area, "areas/area"}, {GameType::Dungeon, "areas/dungeon"}})
        for (int area = 1; area <= sizeOf(map).areas; ++area)
            backdrop.add(picture(numbered(family, area), size)).frame(backdropFrame(map, area));
    return backdrop;
}

/// Adds a clip for each line-up slot, to be put in its place by arrangeMonsters.
void addPerMonster(Symbol& screen, std::string_view family, const clip::Content& content)
{
    for (int slot = 1; slot <= lineupSlotCount; ++slot) screen.add(numbered(family, slot), content);
}

// Starts 4 above the scene's lower edge and ends at the stage's. The backdrop hangs 3 below the
// scene, and the table, added after it, covers that strip.
constexpr clip::Rect table{0, scene.bottom() - 4, stageSize.width, stageSize.height - scene.bottom() + 4};

void addGround(Symbol& screen)
{
    screen.add("mc_areaload", backdropLook()).at(scene.centre());
    screen.add(tablePicture()).at(table.centre());
    const clip::Content socket = kit("well", {82, 83});
    for (int number = 1; number <= cellCount; ++number) screen.add(socket).at(cell(number) + Point{0, 1});
    screen.add(picture("board/tray", tray.size())).at(tray.centre());
}

void addScene(Symbol& screen)
{
    const clip::Content slot = itemSlotLook();
    for (int item = 1; item <= itemCount; ++item) screen.add(numbered("mc_item", item), slot).at(itemSlot(item));

    // The ring lies under the figures and the arrow, added after them, on top. Slots are added
    // from the highest down, so slot 1 is drawn over the slots behind it.
    screen.add("mc_targetring", targetRingLook());
    const clip::Content figure = monsterLook();
    for (int number = lineupSlotCount; number >= 1; --number) screen.add(numbered("mc_monsterlload", number), figure);
    screen.add("mc_character", heroLook()).at(hero);
    screen.add("mc_targetarrow", targetArrowLook());

    addPerMonster(screen, "mc_monstervital", monsterGaugeLook());
    addPerMonster(screen, "txt_monstervital", text({52, 24}, outlined(16)));
    addPerMonster(screen, "mc_property", elementMarkLook());
    const clip::Content number = text({76, 24}, outlined(17));
    screen.add("mc_charvitalbg", vitalGaugeLook()).at(vitalGauge.centre());
    screen.add("txt_charvitalnum", number).at(vitalGauge.centre() + Point{4, 0});
    screen.add("mc_actionpointbg", actionPointGaugeLook()).at(actionPointGauge.centre());
    screen.add("txt_charactionpoint", number).at(actionPointGauge.centre() + Point{4, 0});
}

void addBoard(Symbol& screen)
{
    const clip::Content block = cellLook(), piece = queuedPieceLook();
    for (int number = 1; number <= cellCount; ++number)
        screen.add(numbered("mc_block", number), block).at(cell(number));
    for (int place = 1; place <= queueLength; ++place)
        screen.add(numbered("mc_puzzleblock", place), piece).at(queuePlace(place));
    screen.add("mc_btn_skillreset", resetButtonLook()).at(cornerOf(resetButton));
    screen.add("txt_resetcount", text(resetCount.size(), outlined(20)))
        .pivot(-resetCount.width / 2, -resetCount.height / 2)
        .at(cornerOf(resetCount));
    screen.add("mc_randonskill", randomBoxLook()).at(parkedRandomBoxX, randomBox.top);
}

Symbol effectsLook()
{
    Symbol effects;
    // These show nothing and only count time: their 17 frames reach past refillFrame 16, and a
    // fifth place in a line would come at 2 + 3 * 4 = 14, still before the refill.
    for (const char* name :
         {"mc_skillinterval1", "mc_skillinterval2", "mc_skillproduceinterval1", "mc_skillproduceinterval2"})
        effects.add(name, oneShot(lineClip::refillFrame + 1));
    effects.add("mc_rowbeam", beamLook());
    effects.add("mc_columnbeam", beamLook()).posed({.rotation = 90});
    // The vector runs from the cell to the staff, since the burst's parts are placed relative to
    // the cell.
    for (int number = 1; number <= cellCount; ++number)
        effects.add(numbered("mc_burst", number), cellBurstLook(hero + raisedStaff - cell(number))).at(cell(number));
    effects.add("mc_ripple", rippleLook());
    // A column's sign stands between two rows, where a row's sign can never cover it.
    effects.add("mc_combo1", comboLook({60, 16}, rowComboPark)).at(rowComboPark);
    effects.add("mc_combo2", comboLook({25, 114}, columnComboPark)).at(columnComboPark);

    addPerMonster(effects, "mc_vitalminus", monsterDamageLook());
    effects.add("mc_charvitalminus", heroDamageLook()).at(hero);
    effects.add("mc_pieceflipeffect", projectileLook("board/projectile_bone"));
    effects.add("mc_piecedarkeffect", projectileLook("board/projectile_dark"));
    for (const char* name : {"mc_piecedarkenterframe", "mc_pieceflipenterframe"})
        effects.add(name, projectileDriverLook());
    return effects;
}

} // namespace

clip::Picture tablePicture()
{
    return picture("board/table", table.size());
}

Symbol battleLook()
{
    Symbol screen;
    addGround(screen);
    addScene(screen);
    addBoard(screen);
    screen.add(effectsLook()).untouchable();
    screen.add("mc_puzzleblock", draggedPieceLook()).at(parkedPiece).hidden();
    screen.add("mc_miss", missLook());
    screen.add("mc_start", stageOverlayLook());
    return screen;
}

// Slots beyond the number of monsters are placed too, as in a full row, but not hidden: with two
// monsters, slots 1 and 2 stand as a pair and later ones where a full line-up has them. A body
// breathes only if mc_load already shows a monster, because frame 1 there holds no mc_picture.
void arrangeMonsters(clip::Clip& screen, int monsters)
{
    constexpr float crowdedScale = 0.88F;
    for (int slot = 1; slot <= lineupSlotCount; ++slot) {
        const Point middle = monster(slot, slot <= monsters ? monsters : lineupSlotCount);
        const clip::Rect gauge = monsterGauge(slot, slot <= monsters ? monsters : lineupSlotCount);
        clip::Clip& figure = screen.child("mc_monsterlload", slot);
        figure.setPosition(middle);
        // mc_load has its origin at the feet, so the smaller monsters still stand on the ground.
        if (monsters == lineupSlotCount) figure["mc_load"].setPose({.scale = crowdedScale});
        // Each breathes at its own pace, so that a row of the same monster does not move as one.
        if (clip::Clip* body = figure.find("mc_load.mc_picture")) body->animate(breathe(40 + 6 * slot));
        screen.child("mc_vitalminus", slot).setPosition(middle);
        screen.child("mc_monstervital", slot).setPosition(gauge.centre());
        screen.child("txt_monstervital", slot).setPosition(gauge.centre() + Point{5, 0});
        screen.child("mc_property", slot).setPosition({gauge.left + 1, gauge.centre().y});
    }
    for (const char* sign : targetSigns) screen[sign].setPosition(monster(1, monsters));
}

void moveTarget(clip::Clip& screen, int slot)
{
    const float x = screen.child("mc_monsterlload", slot).x();
    for (const char* name : targetSigns) {
        clip::Clip& sign = screen[name];
        // The old x must be read before setX below: going from 300 to 380 the offset is -80, which
        // puts the sign at its old place, transparent, on frame 13 and lets it slide home by frame
        // 25.
        sign.animate(
            {{{damageNumberLength, {.x = sign.x() - x, .opacity = 0}}, {damageNumberLength + 12, {}, Ease::Back}}});
        sign.setX(x);
    }
}

void hideTarget(clip::Clip& screen)
{
    for (const char* sign : targetSigns) screen[sign].setVisible(false);
}

// The ring and the arrow move without end, so they are hidden, and an empty motion replaces each
// body's breathing. The hero is left alone: his idle act loops, while his die, cheer and sad acts
// stop on their last frame.
void settleScene(clip::Clip& screen)
{
    hideTarget(screen);
    for (int slot = 1; slot <= lineupSlotCount; ++slot)
        if (clip::Clip* body = screen.child("mc_monsterlload", slot).find("mc_load.mc_picture")) body->animate({});
}

} // namespace tessaloom::game
