/*
 * Leads the overlay clip through a battle: the stage's title and its cards, the wait on the
 * data-save page, then a result page with two buttons. The title is written at once, while cards
 * and result pages are filled by handlers hung on the frames where the timeline arrives later.
 * Closing the cards only moves the clip aside to hiddenX, so showDataSave can bring it back.
 * showDataSave has to come before showResult, which does nothing on any other page.
 */
#include "game/battle/overlay/stage_overlay.h"

#include "game/battle/overlay/cards.h"
#include "game/battle/overlay/overlay_look.h"
#include "game/core/game.h"
#include "game/core/sharing.h"
#include "game/core/videos.h"
#include "game/data/tables/areas.h"
#include "game/data/tables/flavour.h"

namespace tessaloom::game {
namespace {

constexpr float hiddenX = 900;

Clip& overlayOf(Game& game)
{
    return game.root()["mc_start"];
}

void showCards(Game& game, StageCards cards)
{
    Clip& overlay = overlayOf(game);
    // Default cards mean that there is neither a monster nor a guide to show, so the overlay
    // leaves at once and the player has no OK to press.
    if (cards == StageCards{}) {
        overlay.setX(hiddenX);
        return;
    }
    overlay.gotoAndStop(numberOf(OverlayFrame::Cards));
    monsterView(overlay["mc_monsterview"], cards.monsterTypNum, game.language());
    guideView(overlay["mc_guideview"], cards.guideTypNum);
    overlay["btn_ok"].onPress([&game, &overlay] {
        game.screen.focus0();
        overlay.setX(hiddenX);
    });
}

void leaveResult(Game& game)
{
    // The flag is set further down, so the next result with the same progress leaves through the
    // video instead of the tutorial clip.
    if (game.state.progress.istqGameTutorial) {
        playVideo(game);
        return;
    }
    // Not saved yet: the tutorial only counts as done once the server has paid its reward.
    game.state.progress.istqGameTutorial = true;
    Clip& tutorial = game.root()["mc_inittutorial"];
    tutorial.setX(0);
    tutorial.gotoAndStop("inittuto_33");
    game.screen.go(RootFrame::Title);
}

/// The click comes before the action, as the lobby that OK leads to may start a fanfare of its own.
void onResultButton(Game& game, Clip& button, Handler action)
{
    // The press comes long after this call has returned, so the handler has to own the action.
    button.onPress([&game, action = std::move(action)] {
        game.screen.focus0();
        game.gameEffectSound(Sound::Click);
        action();
    });
}

void fillResultPage(Game& game, const ResultPage& page, const BattleResult& result)
{
    Clip& overlay = overlayOf(game);
    const BattleRecord& record = game.state.record;
    // Each value is paired by index with a name in resultFields, so both must keep the same order.
    // Too many values would not compile, but a missing one would silently show as 0.
    const std::array<int, resultFields.size()> values{result.resultExp,    result.resultGold,
                                                      result.resultGem,    record.tqGameAroundNum,
                                                      record.tqGameWinNum, record.tqGameLoseNum};
    for (std::size_t field = 0; field < values.size(); ++field)
        overlay[std::string(resultFields[field]).append(page.fieldSuffix)].setText(std::to_string(values[field]));
    overlay["txt_messagetext"].setText(
        messageTextProc(game.state, game.random, result.isVictory ? FlavourGroup::Victory : FlavourGroup::Defeat));

    // Worked out now and copied into the handler, as the result may be gone by the time the button
    // is pressed.
    const ShareKind shared = result.isVictory ? ShareKind::Victory : ShareKind::Defeat;
    onResultButton(game, overlay.child("btn_ok", page.buttonNumber), [&game] { leaveResult(game); });
    onResultButton(game, overlay.child("btn_post", page.buttonNumber),
                   [&game, shared] { sendGenericMessage(game, shared); });
}

void celebrateAreaClear(Game& game, int isAreaClearNum)
{
    Clip& banner = overlayOf(game)["mc_areaclearclip"];
    // Set both ways, so that a banner is also hidden when no area was cleared.
    banner.setVisible(isAreaClearNum != 0);
    if (isAreaClearNum == 0) return;

    const GameType map = game.state.battleChoice.isGameTypNum;
    // The result names the area after the cleared one: 4 means that area 3 was cleared, and its
    // name and picture are shown.
    const int cleared = isAreaClearNum - 1;
    banner["txt_areaname"].setText(std::string(areaName(map, cleared)[game.language()]) + "  CLEAR!");
    banner["mc_map"].gotoAndStop(mapPictureFrame(map, cleared));
}

} // namespace

void startOverlay(Game& game)
{
    Clip& overlay = overlayOf(game);
    const GameType map = game.state.battleChoice.isGameTypNum;
    const MapPosition position = game.state.progress.position(map);
    overlay["txt_area"].setText(std::string(areaName(map, position.area)[game.language()]) + " - " +
                                std::to_string(position.stage));
    // Chosen now and copied into the handler, so that later changes to the progress cannot alter
    // the cards of this intro.
    const StageCards cards = cardsOf(map, position, game.state.progress.istqGameTutorial);
    overlay.onFrame(numberOf(OverlayFrame::IntroEnd), [&game, cards] { showCards(game, cards); });
}

void showDataSave(Game& game)
{
    Clip& overlay = overlayOf(game);
    // Closing the cards may have left the overlay at hiddenX, where a change of frame alone would
    // not bring it back.
    overlay.setX(0);
    overlay.gotoAndStop("ready");
}

void showResult(Game& game, const BattleResult& result)
{
    // Once the overlay plays on towards a result, this page is no longer the current one, so a
    // second reply is dropped as well.
    if (overlayPage(game) != OverlayPage::DataSave) return;
    const ResultPage& page = result.isVictory ? victoryPage : defeatPage;
    Clip& overlay = overlayOf(game);
    // The handler must be in place before the overlay starts to play. It copies the result, which
    // belongs to the caller, but may refer to the page, which is one of two lasting descriptions.
    overlay.onFrame(numberOf(page.frame), [&game, &page, result] {
        fillResultPage(game, page, result);
        if (result.isVictory) celebrateAreaClear(game, result.isAreaClearNum);
    });
    overlay.gotoAndPlay(page.label);
}

OverlayPage overlayPage(Game& game)
{
    const Clip* overlay = game.root().find("mc_start");
    if (!overlay || !isShown(*overlay)) return OverlayPage::Other;
    // Only these exact frames count. Any frame between them, such as the run-up to a result page,
    // falls through to Other.
    switch (static_cast<OverlayFrame>(overlay->frame())) {
    case OverlayFrame::Victory:
    case OverlayFrame::Defeat: return OverlayPage::Result;
    case OverlayFrame::DataSave: return OverlayPage::DataSave;
    default: return OverlayPage::Other;
    }
}

} // namespace tessaloom::game
