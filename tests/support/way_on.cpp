/*
 * Leads a player to the bare lobby by looking at the screen and making one touch at a time.
 * stepTowardsLobby tests the clips in a fixed order, deals with the first that shows and tells how
 * long to wait. findWayToLobby repeats it, lets the time pass and gives up after a fixed number of
 * steps. Nothing is remembered here between steps, so the walk can begin on any screen.
 */
#include "support/way_on.h"

#include "bot/bot.h"
#include "game/battle/overlay/overlay_look.h"
#include "game/dialogs/pages.h"
#include "game/firstrun/tutorial_steps.h"
#include "game/menu/menu_pages.h"
#include "support/prepared_player.h"

#include <stdexcept>

namespace tessaloom::test {
namespace {

using namespace game;

/// The frames between two looks at the screen.
constexpr int glance = 6;

bool isShown(Player& player, std::string_view popup)
{
    return player.exists(popup) && player.x(popup) == 0;
}

// The wait is the same whether or not the button was in sight, so one that is still hidden is
// simply tried at the next look.
int pressIfSeen(Player& player, const std::string& path)
{
    if (player.sees(path)) player.press(path);
    return glance;
}

int answerDialog(Player& player)
{
    const PageInfo& page = infoOf(static_cast<DialogPage>(player.frame("mc_message")));
    if (page.isWait()) return glance;
    // A page that offers a no gets it; one without can only be left by its yes.
    return pressIfSeen(player, "mc_message." + (page.hasNo() ? page.noName() : page.yesName()));
}

/// The button of the first-run clip's page; a passage or a wait has none.
std::string firstRunButton(int frame)
{
    for (const TutorialStep& step : tutorialSteps())
        if (step.frame == frame) return step.button();
    return frame == rewardFrame ? "btn_tuto33" : "btn_ok";
}

int fight(Player& player)
{
    // Until mc_start shows, the battle is still on and the bot's move gives the frames to wait.
    // Afterwards victory and defeat have numbered buttons, and other pages a plain btn_ok.
    if (!isShown(player, "mc_start")) return bot::Bot(player.driver()).move();
    for (const ResultPage& page : {victoryPage, defeatPage})
        if (player.frame("mc_start") == numberOf(page.frame))
            return pressIfSeen(player, "mc_start.btn_ok" + std::to_string(page.buttonNumber));
    return pressIfSeen(player, "mc_start.btn_ok");
}

} // namespace

int stepTowardsLobby(Player& player)
{
    if (player.frame("mc_video") != 1) return glance;
    if (isShown(player, "mc_exit")) return pressIfSeen(player, "mc_exit.btn_no1");
    if (isShown(player, "mc_message")) return answerDialog(player);
    // On fightFrame the clip is passed over although it shows, so that the check for "game" below
    // gets to fight the battle.
    if (const int frame = player.frame("mc_inittutorial"); isShown(player, "mc_inittutorial") && frame != fightFrame)
        return pressIfSeen(player, "mc_inittutorial." + firstRunButton(frame));

    const std::string step = player.label(".");
    if (step == "game") return fight(player);
    if (step != "map")
        return player.exists("btn_ready") && player.frame("btn_ready") == 1 ? pressIfSeen(player, "btn_ready") : glance;
    // The close button carries the number of the panel's frame: on frame 4 it is btn_x4.
    if (player.frame("mc_mainmenupopup") == menuOpenFrame)
        return pressIfSeen(player, inMenu("btn_x" + std::to_string(player.frame("mc_mainmenupopup.mc_mainmenu"))));
    // Only the first frame and the closed one count as bare. On any other the popup is taken to be
    // still moving, and the caller looks again.
    const int popup = player.frame("mc_mainmenupopup");
    return popup == 1 || popup == menuClosedFrame ? 0 : glance;
}

void findWayToLobby(Player& player)
{
    // A notice that has waited for its turn comes a moment after the lobby is bare.
    constexpr int mostSteps = 3000, quietGlances = 3;
    // Three bare looks in a row are needed, so the return comes 12 frames after the first of them,
    // and a touch in between starts the count anew. A step's 0 is turned into a glance, or no time
    // would pass.
    for (int step = 0, quiet = 0; step < mostSteps; ++step) {
        const int frames = stepTowardsLobby(player);
        quiet = frames == 0 ? quiet + 1 : 0;
        if (quiet == quietGlances) return;
        player.tick(frames == 0 ? glance : frames);
    }
    throw std::runtime_error("there is no way to the lobby from " + whereIs(player));
}

std::string whereIs(Player& player)
{
    std::string place = "step " + std::to_string(player.frame("."));
    for (const char* clip :
         {"mc_mainmenupopup", "mc_mainmenupopup.mc_mainmenu", "mc_start", "mc_inittutorial", "mc_message", "mc_exit"})
        if (player.sees(clip)) place += std::string(", ") + clip + " on frame " + std::to_string(player.frame(clip));
    return place;
}

} // namespace tessaloom::test
