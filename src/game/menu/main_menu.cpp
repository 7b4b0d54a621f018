/*
 * Runs the menu popup over the lobby. `show` records the chosen page, moves the panel to its frame
 * and plays the popup; the panel's frame handlers wire the close button and call `onEnter`, and
 * the popup's open frame calls `onOpened`. `close` asks the page first, then clears the choice and
 * plays the closing. The choice kept in the game state decides whose handlers run.
 */
#include "game/menu/main_menu.h"

#include "game/menu/menu_pages.h"
#include "game/ui/buttons.h"

namespace tessaloom::game {

MainMenu::MainMenu(Screen& screen, GameState& state)
    : _screen(screen), _state(state), _popup(screen.root()["mc_mainmenupopup"]), _panel(_popup["mc_mainmenu"])
{
    _popup.onFrame(menuOpenFrame, [this] { rankingFrameMove(); });
    for (const MenuPageInfo& page : menuPages)
        _panel.onFrame(page.frame, [this, &page] {
            _screen.onButton(_panel.child("btn_x", page.frame), [this] { close(ClosedBy::Button); });
            if (const Handler& onEnter = _handlers[page.type].onEnter) onEnter();
        });
}

void MainMenu::show(MenuType page)
{
    MenuType& menuTypNum = _state.menuChoice.menuTypNum;
    // Runs while the old page is still on the panel, before the choice changes. Showing the same
    // page again skips it.
    if (const Handler& onLeave = _handlers[menuTypNum].onLeave; onLeave && menuTypNum != page) onLeave();
    menuTypNum = page;

    // The page must be listed in `menuPages`, since `infoOf` expects to find it.
    const MenuPageInfo& info = infoOf(page);
    mcBtnReset();
    if (Clip* button = _screen.root().find(info.lobbyButton)) button->gotoAndStop(selectedFrame);
    // By way of the blank page, so that nothing is left over from the last visit.
    showBlankPage();
    _panel.gotoAndStop(info.label);
    _popup.gotoAndPlay("open");
}

void MainMenu::open(MenuType page)
{
    _screen.sounds.gameEffectSound(Sound::MenuOpens);
    show(page);
}

void MainMenu::finishOpening()
{
    if (_popup.isPlaying() && _popup.frame() < menuOpenFrame) _popup.gotoAndStop(menuOpenFrame);
}

void MainMenu::close(ClosedBy closer)
{
    MenuType& menuTypNum = _state.menuChoice.menuTypNum;
    if (menuTypNum == MenuType::None) return; // it is closing already
    if (const auto& onClose = _handlers[menuTypNum].onClose) onClose(closer);
    // Cleared after `onClose`, which still finds its page recorded, and before the closing plays,
    // so that a second call returns early.
    menuTypNum = MenuType::None;
    _state.battleChoice.isGameTypNum = GameType::None;
    mcBtnReset();
    dismiss();
}

void MainMenu::showBlankPage()
{
    _panel.gotoAndStop(blankPageFrame);
}

void MainMenu::lock()
{
    if (isOpen()) _popup["mc_lock"].setVisible(true);
}

bool MainMenu::isLocked()
{
    return isOpen() && _popup["mc_lock"].isVisible();
}

bool MainMenu::isOpen() const
{
    // True on this one frame only: it turns false as soon as the closing starts to play, and a
    // lock asked for before the opening ends has no effect.
    return _popup.frame() == menuOpenFrame;
}

bool MainMenu::shows(MenuType page) const
{
    return _panel.frame() == infoOf(page).frame;
}

void MainMenu::mcBtnReset()
{
    for (const MenuPageInfo& page : menuPages)
        if (Clip* button = _screen.root().find(page.lobbyButton)) button->gotoAndStop(normalFrame);
}

/// Finishes the set-up of the page that has just opened.
void MainMenu::rankingFrameMove()
{
    if (const Handler& onOpened = _handlers[_state.menuChoice.menuTypNum].onOpened) onOpened();
}

} // namespace tessaloom::game
