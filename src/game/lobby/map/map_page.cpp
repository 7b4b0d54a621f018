/*
 * Runs the map page, where the player looks through areas and dungeon floors and replays cleared
 * stages. Control runs downward: mapMenuSet picks a tab, areaBgSet an area on it, and stagNumSet
 * lays out that area's stages. The first two record their choice in _isMenuNum and _tempAreaNum,
 * which the later steps and the stage buttons read. Closing the page sets _isMenuNum to None, and
 * that silences the buttons.
 */
#include "game/lobby/map/map_page.h"

#include "game/data/tables/areas.h"
#include "game/lobby/map/map_layout.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

constexpr GameType maps[] = {GameType::Area, GameType::Dungeon};
constexpr int stagesPoppingTogether = 4;

/// Opens the loadout for a replay. The position moves in memory only, until the loadout or the battle puts it back.
void lastStagePlay(Game& game, GameType map, MapPosition replayed)
{
    // Read before setPosition overwrites it. With 5-3 reached and 2-1 replayed, battleChoice keeps
    // 5-3 while progress says 2-1, so the real position can be put back from there.
    const MapPosition reached = game.state.progress.position(map);
    game.state.battleChoice = {map, GameMode::Replay, reached.area, reached.stage};
    game.state.progress.setPosition(map, replayed);
    game.menu.open(MenuType::GameReady);
}

} // namespace

MapPage::MapPage(Game& game) : _game(game)
{
    // The handlers hold this object's address, so it has to stay in place for as long as the menu
    // may call them.
    game.menu.setHandlers(
        MenuType::Map, {.onEnter = [this] { enter(); }, .onClose = [this](ClosedBy) { _isMenuNum = GameType::None; }});
}

void MapPage::enter()
{
    Clip& panel = _game.menu.panel();
    for (const GameType map : maps) onPress(panel.child("mc_map", numberOf(map)), [this, map] { mapMenuSet(map); });
    // Wired once for both tabs: the handler reads the tab and the area at the time of the press,
    // and stagNumSet hides the buttons that a map has no stages for.
    for (int stage = 1; stage <= areaMap.stages; ++stage)
        onPress(panel.child("mc_stagenum", stage), [this, stage] {
            lastStagePlay(_game, _isMenuNum, {_tempAreaNum, stage});
        });
    mapMenuSet(GameType::Area);
}

/// Wires one of the page's silent buttons. They do nothing while the page fades away.
void MapPage::onPress(Clip& button, Handler action)
{
    button["btn_blank"].onPress([this, action = std::move(action)] {
        _game.screen.focus0();
        if (_isMenuNum != GameType::None) action();
    });
}

/// Turns to a tab, on the area or floor that the player has reached.
void MapPage::mapMenuSet(GameType map)
{
    // Set first, because view and areaBgSet work on the tab stored here.
    _isMenuNum = map;
    Clip& panel = _game.menu.panel();
    for (const GameType tab : maps)
        panel.child("mc_map", numberOf(tab)).gotoAndStop(tab == map ? selectedFrame : normalFrame);
    panel["mc_road"].gotoAndStop(numberOf(map));

    Clip& board = panel["mc_mapbuttonclip"];
    board.gotoAndStop(numberOf(map));
    // The extra round is for the button after the last area, which stands for what is still to
    // come and keeps its veil.
    for (int area = 1; area <= sizeOf(map).areas + 1; ++area) {
        Clip& button = board.child(mapLayout::areaButtonFamily(map), area);
        button["mc_veil"].setVisible(!view(area).isReached);
        // Veiled buttons are wired as well; choosing one leads to the blank scenery.
        onPress(button, [this, area] { areaBgSet(area); });
    }
    areaBgSet(_game.state.progress.position(map).area);
}

/// Shows an area, or on the dungeon's tab a floor.
void MapPage::areaBgSet(int area)
{
    _tempAreaNum = area;
    const int areas = sizeOf(_isMenuNum).areas;
    for (int other = 1; other <= areas + 1; ++other)
        _game.menu["mc_mapbuttonclip"]
            .child(mapLayout::areaButtonFamily(_isMenuNum), other)
            .gotoAndStop(other == area ? selectedFrame : normalFrame);

    // The place after the last area has no name to look up, so it shows a question mark.
    _game.menu["mc_mapclip.txt_name"].setText(area <= areas ? areaName(_isMenuNum, area)[_game.language()] : "?");
    const AreaView shown = view(area);
    Clip& scenery = _game.menu["mc_mapclip.mc_mapbg"];
    if (shown.isReached)
        scenery.gotoAndStop(mapLayout::pictureFrame(_isMenuNum, area));
    else
        scenery.gotoAndStop("blank");
    stagNumSet(shown);
}

void MapPage::stagNumSet(const AreaView& view)
{
    for (int stage = 1; stage <= areaMap.stages; ++stage) {
        Clip& button = _game.menu.panel().child("mc_stagenum", stage);
        // The road has buttons for the longer map; those beyond this map's stages are hidden and
        // skipped.
        button.setVisible(stage <= sizeOf(_isMenuNum).stages);
        if (!button.isVisible()) continue;
        const StageState state = view.stateOf(stage);
        button.gotoAndStop(numberOf(state));
        // Only cleared stages can be pressed, so the current one can't be started from this page.
        button["btn_blank"].setVisible(state == StageState::Cleared);
        // Placed anew each time, since the columns of the road depend on the map's number of
        // stages.
        button.setPosition(mapLayout::stagePlace(_isMenuNum, stage));
        // Whole-number division makes the groups: stages 1 to 3 get 0, 4 to 7 get 1, 8 to 11 get
        // 2.
        button.animate(popIn(stage / stagesPoppingTogether));
    }
}

AreaView MapPage::view(int area) const
{
    return viewOf(_isMenuNum, area, _game.state.progress, _game.state.player.tqMyLevelNum);
}

} // namespace tessaloom::game
