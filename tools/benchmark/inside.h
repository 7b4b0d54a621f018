#pragma once

// What is measured within this program, which plays the game through the driver in the game's own window.

#include <string>
#include <vector>

namespace tessaloom::desktop {
class Window;
}

namespace tessaloom::benchmark {

/// A frame lasts from the end of the one before, so the touches and the thinking of whoever plays count towards it.
struct Frame {
    double ownMs = 0;   ///< up to the last draw call, with the rasterising of new pictures and texts
    double wholeMs = 0; ///< with the graphics system's work, until the display has the picture
    bool isFight = false;
    std::string nextScreen; ///< the one that the tour was on its way to
};

/// Takes the tour and shows every frame.
std::vector<Frame> measureTour(desktop::Window& window, const std::string& language);

/// Lets the bot play some stages of the middle of the game in a row, and shows every frame.
std::vector<Frame> measureFights(desktop::Window& window);

struct Battles {
    double growthMiB = 0;     ///< of resident memory
    double timesRealTime = 0; ///< less the time spent on drawing
};

/// Lets the bot play a hundred battles, after some to warm up, and shows a frame now and then.
Battles measureBattles(desktop::Window& window);

} // namespace tessaloom::benchmark
