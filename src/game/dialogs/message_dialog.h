#pragma once

#include "game/dialogs/pages.h"
#include "game/ui/screen.h"

#include <functional>
#include <map>

namespace tessaloom::game {

/// What a page does, handed over by the feature that owns its flow. A button with no handler closes the dialog.
struct PageHandlers {
    Handler onEnter;
    Handler onYes; ///< YES, or the only OK
    Handler onNo;
    std::function<void(Currency, int price)> onPay;
};

/// The one popup through which every question, notice and wait of the game passes: `mc_message`.
class MessageDialog {
public:
    static constexpr float hiddenX = 800;

    explicit MessageDialog(Screen& screen);

    void setHandlers(DialogPage page, PageHandlers handlers) { _handlers[page] = std::move(handlers); }

    /// Shows a page in place of whatever showed.
    void open(DialogPage page);
    /// Turns to a page without showing the dialog if it is hidden.
    void moveTo(DialogPage page) { _clip.gotoAndStop(static_cast<int>(page)); }
    void close();

    bool isShown() const { return game::isShown(_clip); }
    bool shows(DialogPage page) const { return isShown() && _clip.frame() == static_cast<int>(page); }
    /// A child of the page that shows.
    Clip& operator[](std::string_view path) { return _clip[path]; }

    /// Answers the page as its NO would, or its OK, but in silence. False when the page cannot be backed out of.
    bool backOut();

private:
    void enter(const PageInfo& info);
    void answer(const Handler& handler);

    Screen& _screen;
    Clip& _clip;
    std::map<DialogPage, PageHandlers> _handlers;
};

} // namespace tessaloom::game
