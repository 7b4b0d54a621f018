#pragma once

#include <functional>
#include <string>

namespace tessaloom::driver {
class Driver;
}

namespace tessaloom::tour {

/// Where and how a tour is taken, and who watches it.
struct Plan {
    std::string dataDir; ///< an empty folder
    std::string language = "en";
    /// The game was started, which happens several times, and no frame has passed yet.
    std::function<void(driver::Driver&)> onStart = [](driver::Driver&) {};
    std::function<void(driver::Driver&)> onFrame = [](driver::Driver&) {};
    /// The game has settled on a screen.
    std::function<void(const std::string& name, driver::Driver&)> onScreen = [](const std::string&, driver::Driver&) {};
};

/// Visits every screen of the game by touches alone. Throws std::runtime_error when a screen does not come.
void takeTour(const Plan& plan);

} // namespace tessaloom::tour
