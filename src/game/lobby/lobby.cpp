/*
 * Runs the lobby: it resets old choices, refreshes the totals, wires the buttons and paints the
 * map from the player's progress. lobbyStep does this on entering the screen, while installLobby
 * hooks the totals to server payments. Most buttons open a menu page, and the map's two battle
 * buttons go through openLoadout, which records the choice of battle before the loadout page
 * opens.
 */
#include "game/lobby/lobby.h"

#include "game/core/videos.h"
#include "game/data/tables/levels.h"
#include "game/menu/menu_pages.h"
#include "game/progression/levels.h"
#include "game/progression/missions.h"
#include "game/shop/shop.h"

namespace tessaloom::game {
namespace {

/// Clears whatever the last visit or battle left chosen.
void clearChoices(GameState& state)
{
    state.menuChoice = {};
    state.battleChoice = {};
    state.shopSelection = {};
    state.missionClaim = {};
    state.lineup = {};
}

void wireOpener(Game& game, Clip& button, MenuType page)
{
    button.onPress([&game, page] {
        game.screen.focus0();
        // The opener of the page already open does nothing, while another page's opener still
        // works over an open page.
        if (game.state.menuChoice.menuTypNum != page) game.menu.open(page);
    });
}

void btnGamestart(Game& game, GameType map)
{
    game.screen.focus0();
    if (game.state.menuChoice.menuTypNum != MenuType::None) return;
    // The gate's picture decides, not the level: the dungeon can be entered only after mapAreaSet
    // has turned the gate to its open frame.
    if (map == GameType::Dungeon && game.root()["mc_dragonunlock"].frame() != numberOf(GateFrame::Open)) return;
    openLoadout(game, map);
}

void wireButtons(Game& game)
{
    Clip& root = game.root();
    root["mc_currentarea.btn_blank"].onPress([&game] { btnGamestart(game, GameType::Area); });
    root["mc_dragonunlock.btn_blank"].onPress([&game] { btnGamestart(game, GameType::Dungeon); });
    // Pages with no button named in the table are skipped; the level, map and mission buttons are
    // wired by hand below.
    for (const MenuPageInfo& page : menuPages)
        if (!page.lobbyButton.empty()) wireOpener(game, root[page.lobbyButton]["btn_blank"], page.type);
    wireOpener(game, root["btn_level"], MenuType::MyInfo);
    wireOpener(game, root["btn_map"], MenuType::Map);
    wireOpener(game, root["mc_mission.btn_blank"], MenuType::Mission);
    game.screen.onButton(root["btn_goldcharge"], [&game] { goldChargeMove(game); });
    game.screen.onButton(root["btn_gemcharge"], [&game] { gemChargeMove(game); });
}

/// A hop behind a page or a dialog would only keep a screen at rest from sleeping.
void calmMapCaption(Game& game)
{
    Clip& caption = game.root()["btn_map.mc_caption"];
    // The check comes at the last still frame, so a hop already begun runs to its end and the next
    // one is cut off.
    caption.onFrame(mapCaptionHopFrame, [&game, &caption] {
        if (game.menu.isOpen() || game.dialog.isShown()) caption.gotoAndPlay(1);
    });
}

/// The marker stands a little to the right of its spot, and to the left where the road turns.
constexpr float markerShift(int area)
{
    constexpr int turningArea = 7;
    return area == turningArea ? -5 : 3;
}

void mapAreaSet(Game& game)
{
    const Progress& progress = game.state.progress;
    const int current = progress.tqGameAreaNum;
    for (int area = 1; area <= areaMap.areas; ++area) {
        // With area 4 current, 1 to 3 are cleared, 4 is current and the rest are locked.
        const SpotFrame frame = area < current   ? SpotFrame::Cleared
                                : area > current ? SpotFrame::Locked
                                                 : SpotFrame::Current;
        game.root().child("mc_area", area).gotoAndStop(numberOf(frame));
    }
    // Past the last area there is no spot left, so the marker rests on the last one. In the
    // remaining case, with istqGameTutorial false, it keeps the place that the look gave it.
    if (current > areaMap.areas)
        placeMarker(game, areaMap.areas);
    else if (progress.istqGameTutorial)
        placeMarker(game, current, markerShift(current));
    if (game.state.player.tqMyLevelNum >= dungeonUnlockLevel)
        game.root()["mc_dragonunlock"].gotoAndStop(numberOf(GateFrame::Open));
}

} // namespace

void installLobby(Game& game)
{
    // A drawing's gems come with its payment, but show only when the chest opens.
    const auto isDrawing = [&game] {
        return game.dialog.shows(DialogPage::DrawingWait) || game.dialog.shows(DialogPage::DrawingRuns);
    };
    for (const Currency currency : {Currency::Gem, Currency::Life})
        game.server.afterEvery({Direction::Add, currency}, [&game, isDrawing] {
            // The refresh is skipped, not postponed, while a drawing is shown.
            if (!isDrawing()) goldZizodSet(game);
        });
}

void lobbyStep(Game& game)
{
    game.screen.focus0();
    game.state.app.isCurrentFrameNum = ScreenStep::Lobby;
    // Must come before play resumes on the buttons: an opener ignores its own page while
    // menuTypNum still names it, so a leftover choice would leave that button dead.
    clearChoices(game.state);

    levelCheck(game);
    goldZizodSet(game);
    wireButtons(game);
    calmMapCaption(game);
    mapAreaSet(game);
    isMissionCheck(game);

    videoAdInit(game);
    game.root()["rewardvideo_button"].onClick([&game] { playRewardVideo(game); });
    VideoAdButtonSet(game);
}

void openLoadout(Game& game, GameType map)
{
    const MapPosition position = game.state.progress.position(map);
    // At the end of a map there is no next stage, so the mode becomes Replay. The choice is stored
    // before the page opens, so it is there when the page is entered.
    game.state.battleChoice = {map, position.isEndOf(map) ? GameMode::Replay : GameMode::Progress, position.area,
                               position.stage};
    game.menu.open(MenuType::GameReady);
}

void placeMarker(Game& game, int area, float shift)
{
    // Up is negative. Area 7 has its spot at 90, 510, so with a shift of -5 the marker goes to 85,
    // 470.
    game.root()["mc_currentarea"].setPosition(game.root().child("mc_area", area).position() +
                                              clip::Point{shift, -markerHeight});
}

} // namespace tessaloom::game
