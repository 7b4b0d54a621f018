/*
 * Draws the menu popup: a shade, the panel with one page per frame, and a hidden lock over
 * everything. The frame numbers and labels come from `menuPages`, which the menu's code uses too,
 * so both agree on where a page lies.
 */
#include "game/menu/menu_look.h"

#include "game/menu/menu_pages.h"
#include "game/ui/buttons.h"

namespace tessaloom::game {
namespace {

constexpr Point panelCentre{240, 392};

Symbol panelLook(std::vector<MenuPageLook> pages)
{
    // The blank page is the last frame and sets the panel's length, so each page's frame must be
    // lower.
    Symbol panel(blankPageFrame);
    panel.stopEverywhere().label(blankPageFrame, "blank");
    panel.add(kit("panel", {468, 612})).at(panelCentre);
    panel.add(kit("ribbon", {300, 56})).at(menuTitleCentre + Point{0, 3});
    for (MenuPageLook& page : pages) panel.add(std::move(page.look)).frame(infoOf(page.type).frame);

    const clip::Content closeButton = iconButton("icons/close", ButtonColor::Red, menuCloseButton.size());
    for (const MenuPageInfo& page : menuPages) {
        panel.label(page.frame, std::string(page.label));
        // Named by the page's frame, which is how `MainMenu` finds the button to wire.
        panel.add(numbered("btn_x", page.frame), closeButton).at(menuCloseButton.centre()).frame(page.frame);
    }
    return panel;
}

} // namespace

TextStyle menuTitleStyle()
{
    return outlined(25);
}

void addMenuTitle(Symbol& page, std::string_view key)
{
    addLanguageText(page, key, menuTitleBox, menuTitleStyle()).at(menuTitleCentre);
}

Symbol mainMenuLook(std::vector<MenuPageLook> pages)
{
    constexpr clip::Pose away{.y = 2 * stageSize.height, .opacity = 0};
    constexpr clip::Pose small{.y = 24, .scale = 0.9F, .opacity = 0};
    // The panel has shrunk away by frame 20 and is moved off the stage on 21, so the closing's
    // last frames, up to 25, show nothing of it.
    constexpr int fadedFrame = menuOpenFrame + 6;

    Symbol popup(menuClosedFrame);
    popup.label(2, "open").label(menuOpenFrame + 1, "close");
    popup.stopAt(1).stopAt(menuOpenFrame).stopAt(menuClosedFrame);
    // It shades the map between the lobby's two bars, which stay bright and within reach.
    popup.add(clip::Fill{{stageSize.width, 640}, palette::night})
        .at(240, 384)
        .frames(2, fadedFrame)
        .timeline({{menuOpenFrame, {.opacity = 0.55F}}, {fadedFrame, {.opacity = 0}}})
        .untouchable();
    popup.add("mc_mainmenu", panelLook(std::move(pages)))
        .at(panelCentre)
        .pivot(panelCentre.x, panelCentre.y)
        .timeline({{1, away},
                   {2, small, Ease::Jump},
                   {10, {}, Ease::Back},
                   {menuOpenFrame, {}},
                   {fadedFrame - 1, small, Ease::Out},
                   {fadedFrame, away, Ease::Jump}});
    // It exists on the open frame only, so a lock ends by itself when the popup starts to close.
    popup.add("mc_lock", clip::HitArea{stageSize}).at(stageCentre).frame(menuOpenFrame).hidden();
    return popup;
}

} // namespace tessaloom::game
