/*
 * Lays out the my-info page: the title, two tabs, the panel that holds both views, and the coupon
 * and share buttons. The clip names given here are the ones that the page's handlers look up, so
 * the two must change together.
 */
#include "game/lobby/info/info_layout.h"
#include "game/lobby/info/info_page.h"
#include "game/lobby/info/my_info.h"
#include "game/lobby/info/options.h"
#include "game/menu/menu_look.h"
#include "game/ui/buttons.h"
#include "game/ui/motions.h"

namespace tessaloom::game {
namespace {

using namespace infoLayout;

Symbol infoOptionsPanel()
{
    Symbol panel(numberOf(InfoView::Options));
    // The panel rests on whichever frame showInfoView picks. Without the stops it would play on
    // from one view to the other.
    panel.stopEverywhere();
    panel.add(kit("well", view.size())).at(view.centre());
    panel.add(myInfoLook()).frame(numberOf(InfoView::MyInfo)).motion(fadeIn(5, -1));
    panel.add(optionsLook()).frame(numberOf(InfoView::Options)).motion(fadeIn(5, -1));
    return panel;
}

/// A button with an icon at its left, and room for a caption in the rest.
Symbol buttonWithIcon(const std::string& icon, ButtonColor color, Size size)
{
    Symbol button = buttonFace(color, size);
    // The icon's centre lies 32 from the left edge. On the coupon button, 226 wide, that is x = 32
    // - 113 = -81.
    button.add(picture(icon, 36)).at(32 - size.width / 2, captionLift);
    return button;
}

} // namespace

Symbol infoPageLook()
{
    // With a width of 70 less than the button's, a caption centred here clears the icon by 5 and
    // the right edge by 15, whatever the button's width.
    constexpr Point captionPlace{20, captionLift};
    TextStyle twoLines = outlined(18);
    twoLines.lineHeight = 1.1F;

    Symbol coupon = buttonWithIcon("icons/coupon", ButtonColor::Green, couponButton.size());
    addLanguageText(coupon, "21", {couponButton.width - 70, 44}, twoLines).at(captionPlace);
    Symbol share = buttonWithIcon("icons/share", ButtonColor::Blue, shareButton.size());
    share.add(text({shareButton.width - 70, 44}, outlined(20), "SHARE")).at(captionPlace);

    Symbol page;
    addMenuTitle(page, "17");
    page.add("mc_myinfo", tabButton("17_1", "17_2", menuTabSize)).at(leftTabCentre);
    page.add("mc_option", tabButton("17_3", "17_4", menuTabSize)).at(rightTabCentre);
    // Left at the page's origin, since the panel's parts are placed in stage units.
    page.add("mc_infoclip", infoOptionsPanel());
    page.add("btn_coupon", std::move(coupon)).at(couponButton.centre());
    page.add("btn_post", std::move(share)).at(shareButton.centre());
    return page;
}

} // namespace tessaloom::game
