/*
 * Runs the my-info page with its two tabs, its coupon button and its share button. Entering the
 * page wires the buttons and shows the player's info; a tab's press goes through showInfoView,
 * which marks the tab, turns the panel and has the view filled. The tutorial calls showInfoView
 * too, which is why the click sound stays with the callers.
 */
#include "game/lobby/info/info_page.h"

#include "game/core/sharing.h"
#include "game/lobby/info/my_info.h"
#include "game/lobby/info/options.h"
#include "game/ui/buttons.h"

namespace tessaloom::game {
namespace {

// Pairs each view with the clip of its tab. Both the wiring and the marking run through this
// table.
constexpr std::pair<InfoView, std::string_view> tabs[] = {{InfoView::MyInfo, "mc_myinfo"},
                                                          {InfoView::Options, "mc_option"}};

void infoSet(Game& game)
{
    showInfoView(game, InfoView::MyInfo);
}

void enter(Game& game)
{
    game.screen.onButton(game.menu["btn_coupon"], [&game] { game.dialog.open(DialogPage::CouponEntry); });
    // The click comes first, as the share service may take the foreground.
    game.menu["btn_post"].onPress([&game] {
        game.screen.focus0();
        game.gameEffectSound(Sound::Click);
        sendGenericMessage(game, ShareKind::MyInfo);
    });
    for (const auto& [view, name] : tabs) {
        Clip& tab = game.menu[name];
        tab["btn_blank"].onPress([&game, &tab, view = view] {
            game.screen.focus0();
            // A press on the tab already shown neither refills the view nor clicks.
            if (tab.frame() == selectedFrame) return;
            showInfoView(game, view);
            game.gameEffectSound(Sound::Click);
        });
    }
    infoSet(game);
}

} // namespace

void installInfoPage(Game& game)
{
    game.menu.setHandlers(MenuType::MyInfo, {.onEnter = [&game] { enter(game); },
                                             .onOpened = [&game] { infoSet(game); },
                                             .onClose =
                                                 [&game](ClosedBy closer) {
                                                     // A close by the button turns the page back to the
                                                     // player's info; other ways of closing leave the
                                                     // view as it is.
                                                     if (closer == ClosedBy::Button) infoSet(game);
                                                 }});
}

void showInfoView(Game& game, InfoView view)
{
    if (!game.menu.shows(MenuType::MyInfo)) return;
    for (const auto& [tabView, name] : tabs) game.menu[name].gotoAndStop(tabView == view ? selectedFrame : normalFrame);
    Clip& panel = game.menu["mc_infoclip"];
    // The panel must turn first: each view lies on its own frame, 1 for the info and 2 for the
    // options, and the calls below fill the clips of the view shown.
    panel.gotoAndStop(numberOf(view));
    if (view == InfoView::MyInfo)
        myInfoSet(game, panel);
    else
        optionsSet(game, panel);
}

} // namespace tessaloom::game
