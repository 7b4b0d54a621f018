#pragma once

#include "game/dialogs/pages.h"
#include "game/ui/widgets.h"

#include <vector>

namespace tessaloom::game {

/// The room across a dialog's panel.
inline constexpr float dialogWidth = 372;

/// What a feature shows on one of its pages, between the page's text and its buttons.
struct DialogBody {
    DialogPage page;
    float height;
    Symbol look; ///< centred on its origin
};

using DialogBodies = std::vector<DialogBody>;

/// The look of `mc_message`: every page of the catalogue on a panel that is as tall as the page needs.
Symbol messageDialogLook(DialogBodies bodies);

/// The field for a page's random flavour line, `txt_messagetext` and the number of the page's button; 48 high.
Placement& addFlavourField(Symbol& body, DialogPage page);

} // namespace tessaloom::game
