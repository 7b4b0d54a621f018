#pragma once

#include "game/data/state/choices.h"
#include "game/ui/widgets.h"

#include <vector>

namespace tessaloom::game {

/// The part of the stage that a page may fill. Its bottom corners lie under the panel's ornaments.
inline constexpr clip::Rect menuPageArea{26, 132, 428, 544};

inline constexpr clip::Rect menuCloseButton = clip::Rect::around({446, 100}, {52, 50});

/// Where a page's title stands, on the panel's ribbon, and how it is set.
inline constexpr Point menuTitleCentre{240, 96};
inline constexpr Size menuTitleBox{236, 38};
TextStyle menuTitleStyle();
/// Adds the catalogue's text of a key as the page's title.
void addMenuTitle(Symbol& page, std::string_view key);

/// The two tabs of a page that has a pair.
inline constexpr Size menuTabSize{202, 44};
inline constexpr Point leftTabCentre{137, 154}, rightTabCentre{343, 154};

/// A page in stage units, without the panel, the ribbon and the close button, which all pages share.
struct MenuPageLook {
    MenuType type;
    Symbol look;
};

/// The look of `mc_mainmenupopup`.
Symbol mainMenuLook(std::vector<MenuPageLook> pages);

} // namespace tessaloom::game
