#pragma once

#include "driver/driver.h"
#include "game/data/state/choices.h"
#include "game/dialogs/pages.h"
#include "tour/slow_network.h"
#include "tour/standing.h"
#include "tour/tour.h"

#include <set>

namespace tessaloom::tour {

/// The path of a child of the menu's panel.
std::string inMenu(std::string_view path);

/// The player who takes a tour. Whatever is waited for in vain throws std::runtime_error.
class Tourist {
public:
    /// Long enough for any page's entrance.
    static constexpr int settlingFrames = 40;
    /// Short enough for a wait to be still on.
    static constexpr int glimpseFrames = SlowNetwork::delayFrames - 6;
    static constexpr const char* coupons[] = {"WELCOME", "ENCORE"};

    /// The server's clock starts at `now` with every start of the game.
    explicit Tourist(Plan plan, std::string now = "2025-03-10 12:00:00");

    /// Starts the game on the folder as it is, each time with another seed.
    void start(bool hearsOfUpdate = false);
    /// Starts the game as another player, and waits for the title.
    void returnAs(const Standing& standing, bool hearsOfUpdate = false);
    /// From the title.
    void enterLobby();
    /// From the lobby up to the first frame of the battle's intro, buying lives if need be.
    void enterBattle(std::string_view opener = "mc_currentarea.btn_blank");

    driver::Driver& driver() { return *_driver; }
    void press(std::string_view path) { _driver->press(path); }
    void back() { _driver->host().back(); }
    void waitUntil(const std::function<bool()>& condition, const std::string& what);
    void waitFor(const std::string& path, int frame);
    void waitFor(const std::string& path, std::string_view label);

    /// Lets a screen settle and shows it to the watcher, unless that has seen one of this name.
    void look(const std::string& name, int frames = settlingFrames);
    /// Presses a button of the lobby, and looks at the page that it must open.
    void openMenu(std::string_view button, game::MenuType page);
    void closeMenu();

    bool shows(game::DialogPage page);
    /// Waits for a page of the dialog and looks at it.
    void see(game::DialogPage page);
    /// Sees a page and presses its YES, its OK or its price in gold.
    void accept(game::DialogPage page);
    void decline(game::DialogPage page);

private:
    Plan _plan;
    std::string _now;
    std::uint64_t _starts = 0;
    std::set<std::string> _seen;
    std::optional<SlowNetwork> _network;
    std::optional<driver::Driver> _driver;
};

} // namespace tessaloom::tour
