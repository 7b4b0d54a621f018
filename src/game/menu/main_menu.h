#pragma once

#include "game/data/state.h"
#include "game/ui/screen.h"

#include <functional>
#include <map>

namespace tessaloom::game {

enum class ClosedBy { Button, BackKey };

/// What a page of the menu does, handed over by the feature that owns it.
struct MenuPageHandlers {
    Handler onEnter;                       ///< its children have just been made: wire and fill them
    Handler onOpened;                      ///< the popup has finished opening on it
    std::function<void(ClosedBy)> onClose; ///< the popup is about to close on it
    Handler onLeave;                       ///< another page is about to take its place in the open popup
};

/// The popup `mc_mainmenupopup` and its panel `mc_mainmenu`, which shows one page at a time over the lobby.
class MainMenu {
public:
    MainMenu(Screen& screen, GameState& state);

    void setHandlers(MenuType page, MenuPageHandlers handlers) { _handlers[page] = std::move(handlers); }

    /// Makes a page afresh, lights its lobby button and plays the popup's opening, in silence.
    void show(MenuType page);
    /// The same with the sound of an opening page.
    void open(MenuType page);
    /// Skips the rest of the opening, so that the page's set-up cannot undo what is done to it next.
    void finishOpening();
    /// Closes the page that the panel shows, in silence.
    void close(ClosedBy closer);
    /// Plays the closing without asking the page: the battle begins.
    void dismiss() { _popup.gotoAndPlay("close"); }
    /// Puts the popup away at once.
    void hide() { _popup.gotoAndStop(1); }
    void showBlankPage();

    /// Keeps every touch from the open menu and the lobby until the popup closes.
    void lock();
    bool isLocked();

    /// Whether the popup has finished opening.
    bool isOpen() const;
    /// Whether the panel is on this page, open or not.
    bool shows(MenuType page) const;
    Clip& panel() { return _panel; }
    /// A child of the page that the panel is on.
    Clip& operator[](std::string_view path) { return _panel[path]; }

private:
    void mcBtnReset();
    void rankingFrameMove();

    Screen& _screen;
    GameState& _state;
    Clip& _popup;
    Clip& _panel;
    std::map<MenuType, MenuPageHandlers> _handlers;
};

} // namespace tessaloom::game
