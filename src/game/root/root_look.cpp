/*
 * Assembles the root symbol, whose frames are the game's steps, from the looks that the features
 * supply. Each step's look is placed on its own frame, while the menu and the popups go on without
 * a frame and so outlast a change of step. The children's names are how the running game finds
 * them.
 */
#include "game/root/root_look.h"

#include "game/battle/look/battle_look.h"
#include "game/dialogs/dialog_look.h"
#include "game/dialogs/exit_popup.h"
#include "game/firstrun/first_run.h"
#include "game/lobby/coupon/coupon.h"
#include "game/lobby/info/info_page.h"
#include "game/lobby/lobby.h"
#include "game/lobby/map/map_page.h"
#include "game/lobby/ranking/ranking_page.h"
#include "game/lobby/title/title.h"
#include "game/menu/menu_look.h"
#include "game/progression/mission_look.h"
#include "game/progression/progression.h"
#include "game/root/start_up.h"
#include "game/shop/shop_look.h"
#include "game/skills/loadout_look.h"
#include "game/skills/skill_dialogs_look.h"
#include "game/skills/skill_page_look.h"
#include "game/skills/use_rewards_look.h"

namespace tessaloom::game {
namespace {

// Each look is paired with its menu type, which tells the menu which page it belongs to.
std::vector<MenuPageLook> menuPageLooks()
{
    std::vector<MenuPageLook> pages;
    pages.push_back({MenuType::MyInfo, infoPageLook()});
    pages.push_back({MenuType::Ranking, rankingPageLook()});
    pages.push_back({MenuType::Map, mapPageLook()});
    pages.push_back({MenuType::Mission, missionPageLook()});
    pages.push_back({MenuType::GameReady, loadoutLook()});
    pages.push_back({MenuType::Skill, skillPageLook()});
    pages.push_back({MenuType::Achievements, useRewardsLook()});
    pages.push_back({MenuType::Shop, shopPageLook()});
    return pages;
}

DialogBodies dialogBodies()
{
    DialogBodies bodies;
    addCouponDialogBodies(bodies);
    addProgressionDialogBodies(bodies);
    addSkillDialogBodies(bodies);
    addShopDialogBodies(bodies);
    return bodies;
}

} // namespace

std::vector<clip::Picture> slowPictures()
{
    return {{"scenes/title", stageSize}, {"map/world", stageSize}, tablePicture()};
}

Symbol rootLook()
{
    using enum RootFrame;
    // The last step's number is also the length of the root, so a step added after the advert must
    // take its place here.
    Symbol root(numberOf(Advert));
    // The root waits here until the splash reaches its end frame, where the handler set by
    // `bootStep` plays it on.
    root.stopAt(numberOf(Boot));
    constexpr std::pair<RootFrame, const char*> steps[] = {
        {Title, "ready"}, {Lobby, "map"}, {Battle, "game"}, {Advert, "adver"}};
    // Data and Checks are given no stop, so the root runs their steps in passing and comes to rest
    // at the title.
    for (const auto& [step, label] : steps) root.label(numberOf(step), label).stopAt(numberOf(step));

    root.add(picture("scenes/night", stageSize))
        .at(stageCentre)
        .frames(numberOf(Boot), numberOf(Passage))
        .frame(numberOf(Advert));
    // The splash keeps the same clip from boot through the passage, so it is not restarted while
    // the root moves on.
    root.add("mc_quorvane", splashLook()).frames(numberOf(Boot), numberOf(Passage));
    root.add(titleLook()).frame(numberOf(Title));
    root.add(lobbyLook()).frame(numberOf(Lobby));
    root.add(battleLook()).frame(numberOf(Battle));

    root.add(loadingSign()).at(stageCentre).frame(numberOf(Advert));
    // The title and the lobby come up out of the dark.
    for (const RootFrame step : {Title, Lobby})
        addScrim(root, 1).frame(numberOf(step)).motion({{{0, {}}, {8, {.opacity = 0}, Ease::Out}}}).untouchable();

    // Later children lie on top: the tutorial covers the menu, the message covers both, and the
    // exit popup covers everything. Those three start at their hidden positions, off to the side,
    // until they are opened.
    root.add("mc_mainmenupopup", mainMenuLook(menuPageLooks()));
    root.add("mc_inittutorial", firstRunLook()).at(firstRunHiddenX, 0);
    root.add("mc_message", messageDialogLook(dialogBodies())).at(MessageDialog::hiddenX, 0);
    root.add("mc_exit", exitPopupLook()).at(exitPopupHiddenX, 0);
    return root;
}

} // namespace tessaloom::game
