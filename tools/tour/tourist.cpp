/*
 * Plays the game as a person would, by pressing buttons and waiting for clips to reach a frame or
 * label. Each start builds a new driver whose network is wrapped in a SlowNetwork, so start or
 * returnAs has to come before anything else. Waiting lets the game run frame by frame through
 * waitUntil, and the menu and dialog methods are built from presses, waits and looks. A screen is
 * reported to the plan once per name, over all starts.
 */
#include "tour/tourist.h"

#include "clip/clip.h"
#include "game/menu/menu_pages.h"

#include <stdexcept>

namespace tessaloom::tour {
namespace {

using game::DialogPage;

// Counted in frames of the game and not by the clock, so a slow machine does not make the tour
// fail.
constexpr int patience = 30 * clip::framesPerSecond;

} // namespace

std::string inMenu(std::string_view path)
{
    return "mc_mainmenupopup.mc_mainmenu." + std::string(path);
}

Tourist::Tourist(Plan plan, std::string now) : _plan(std::move(plan)), _now(std::move(now)) {}

void Tourist::start(bool hearsOfUpdate)
{
    // The seed counts the starts, 1 for the first and 2 for the second, so games differ from each
    // other but a whole tour can be repeated.
    const driver::Driver::Options options{
        .game = {.dataDir = _plan.dataDir, .seed = ++_starts, .coupons = {std::begin(coupons), std::end(coupons)}},
        .language = _plan.language,
        .now = _now,
        .afterFrame = _plan.onFrame};
    _driver.emplace(options, [&](const platform::Platform& inner) {
        return platform::Platform{inner.store,  inner.secrets, _network.emplace(inner.network, hearsOfUpdate),
                                  inner.audio,  inner.device,  inner.gameServices,
                                  inner.videos, inner.sharing};
    });
    _plan.onStart(*_driver);
}

void Tourist::returnAs(const Standing& standing, bool hearsOfUpdate)
{
    // The running game has to end first, because prepare replaces its save and opens the server's
    // database in the same folder.
    _driver.reset();
    prepare(_plan.dataDir, standing, _now);
    start(hearsOfUpdate);
    waitFor(".", "ready");
}

void Tourist::enterLobby()
{
    press("btn_ready");
    waitFor(".", "map");
}

void Tourist::enterBattle(std::string_view opener)
{
    openMenu(opener, game::MenuType::GameReady);
    press(inMenu("btn_start"));
    // Earlier battles may have used up the lives. New ones are bought then, and the start is
    // pressed again once they are there.
    if (shows(DialogPage::ShortOfLife)) {
        accept(DialogPage::ShortOfLife);
        waitUntil([&] { return !shows(DialogPage::LifeBuyWait); }, "new lives");
        press(inMenu("btn_start"));
    }
    see(DialogPage::BattleWait);
    waitFor(".", "game");
}

void Tourist::waitUntil(const std::function<bool()>& condition, const std::string& what)
{
    // The condition is tested before the first tick, so no frame passes if it already holds.
    for (int frames = 0; !condition(); _driver->tick(1))
        if (++frames > patience) throw std::runtime_error("the tour waited in vain for " + what);
}

void Tourist::waitFor(const std::string& path, int frame)
{
    const auto isThere = [&] {
        // Looked up anew on each test, and a clip that does not exist yet just counts as not
        // there.
        const clip::Clip* clip = _driver->host().find(path);
        return clip && clip->frame() == frame;
    };
    waitUntil(isThere, "frame " + std::to_string(frame) + " of " + path);
}

void Tourist::waitFor(const std::string& path, std::string_view label)
{
    const auto isThere = [&] {
        const clip::Clip* clip = _driver->host().find(path);
        return clip && clip->label() == label;
    };
    waitUntil(isThere, "the label " + std::string(label) + " of " + path);
}

void Tourist::look(const std::string& name, int frames)
{
    // A name seen before returns at once without a tick, so a look must not be relied on to let
    // time pass. Use a wait for that.
    if (!_seen.insert(name).second) return;
    _driver->tick(frames);
    _plan.onScreen(name, *_driver);
}

void Tourist::openMenu(std::string_view button, game::MenuType page)
{
    press(button);
    // First the right page, then the end of the popup's opening, so that its buttons are ready for
    // the next press.
    waitFor("mc_mainmenupopup.mc_mainmenu", infoOf(page).frame);
    waitFor("mc_mainmenupopup", game::menuOpenFrame);
    look("menu " + std::string(infoOf(page).label));
}

void Tourist::closeMenu()
{
    back();
    waitFor("mc_mainmenupopup", game::menuClosedFrame);
}

bool Tourist::shows(DialogPage page)
{
    // The frame tells which page it is, and the position whether the dialog is on the screen.
    const clip::Clip& dialog = *_driver->host().find("mc_message");
    return dialog.x() == 0 && dialog.frame() == numberOf(page);
}

void Tourist::see(DialogPage page)
{
    const game::PageInfo& info = infoOf(page);
    const std::string name = "dialog " + std::to_string(numberOf(page)) + " " + std::string(info.label);
    waitUntil([&] { return shows(page); }, name);
    // A wait page goes by itself when the reply comes, so it only gets a glimpse.
    look(name, info.isWait() ? glimpseFrames : settlingFrames);
}

void Tourist::accept(DialogPage page)
{
    see(page);
    const game::PageInfo& info = infoOf(page);
    // A page of prices has a button per currency in place of a yes, and the tour pays with gold
    // there.
    press("mc_message." +
          (info.kind == game::PageKind::Prices ? info.priceName(game::Currency::Gold) : info.yesName()));
}

void Tourist::decline(DialogPage page)
{
    see(page);
    press("mc_message." + infoOf(page).noName());
}

} // namespace tessaloom::tour
