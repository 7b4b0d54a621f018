/*
 * Runs the game and a bare window as separate programs on the virtual display, and judges them by
 * the display's pixels and the system's figures for the process. A save for the returning player
 * is made beforehand by playing in this process, which also yields the places to touch. Waiting is
 * done by polling, with an exception when patience runs out.
 */
#include "benchmark/outside.h"

#include "benchmark/process.h"
#include "desktop/window/window.h"
#include "server/game_server.h"
#include "tour/tourist.h"

#include <thread>

namespace tessaloom::benchmark {
namespace {

using namespace std::chrono_literals;

// An odd number, so that the median is one of the measured values: the fifth smallest of nine.
constexpr int startCount = 9;
constexpr auto patience = 30s;

// Looks about every half millisecond, which with the cost of the condition itself bounds how
// finely a first picture can be timed.
void waitUntil(const std::function<bool()>& condition, const std::string& what)
{
    for (const auto limit = Clock::now() + patience; !condition(); std::this_thread::sleep_for(500us))
        if (Clock::now() > limit) throw std::runtime_error("waited in vain for " + what);
}

test::Arguments gameOn(const test::TempFolder& folder)
{
    return {TESSALOOM_PROGRAM, "--data-dir", folder.path()};
}

/// Leaves a returning player's save in the folder, and gives the touches that lead from the title to the shop.
std::vector<clip::Point> prepareSave(const test::TempFolder& folder)
{
    tour::Tourist tourist({.dataDir = folder.path()}, server::localTime());
    tourist.returnAs({});
    tourist.look("title");
    // Each button is located while its own screen is up, so the title has to be read before the
    // lobby is entered. The points are in the driver's coordinates, not in pixels of the display.
    const clip::Point ready = tourist.driver().get("btn_ready").box.centre();
    tourist.enterLobby();
    return {ready, tourist.driver().get("mc_btn_shop").box.centre()};
}

struct Start {
    double firstPictureMs, peakMiB;
};

Start start(const Display& display, const test::Arguments& arguments)
{
    // A window left from the start before would pass for the first picture at once.
    waitUntil([&] { return display.isBlack(); }, "the last window to go");
    const auto began = Clock::now();
    const test::Program program(arguments);
    waitUntil([&] { return !display.isBlack(); }, "the first picture of " + arguments.front());
    const double firstPictureMs = millisecondsSince(began);
    // Lets the program run a little past its first picture, so that memory taken just then is in
    // the peak. It must still be running when the peak is read.
    std::this_thread::sleep_for(100ms);
    return {firstPictureMs, peakResidentMiB(program.id())};
}

} // namespace

Starts measureStarts(const Display& display)
{
    // The bare window gets the size that the game would open with on this display, so both have as
    // many pixels to show.
    const SDL_Point size = desktop::openingSize(Display::width, Display::height);
    const test::TempFolder save(std::filesystem::temp_directory_path());
    prepareSave(save);

    const test::Arguments bareWindow{BARE_WINDOW_PROGRAM, std::to_string(size.x), std::to_string(size.y)};

    // By turns, so that whatever else the machine does falls on all alike.
    std::vector<double> bare, barePeaks, fresh, returning;
    for (int round = 0; round < startCount; ++round) {
        const Start window = start(display, bareWindow);
        bare.push_back(window.firstPictureMs);
        barePeaks.push_back(window.peakMiB);
        // A new folder for each round, because a game that has run may have left a save in it, and
        // the next start would no longer be a fresh install.
        const test::TempFolder empty(std::filesystem::temp_directory_path());
        fresh.push_back(start(display, gameOn(empty)).firstPictureMs);
        returning.push_back(start(display, gameOn(save)).firstPictureMs);
    }
    // The third argument makes the bare window draw its texture. This is a single start, made for
    // its peak memory.
    return {percentile(bare, 0.5), percentile(fresh, 0.5), percentile(returning, 0.5), percentile(barePeaks, 0.5),
            start(display, test::joined(bareWindow, {"textured"})).peakMiB};
}

double measureIdle(const Display& display)
{
    // The stillness outlasts the marker's greeting, which ends unseen behind the page.
    constexpr auto betweenTouches = 3s, stillness = 5s, watch = 8s;
    const test::TempFolder save(std::filesystem::temp_directory_path());
    const std::vector<clip::Point> touches = prepareSave(save);
    const test::Program game(gameOn(save));

    const SDL_Point size = desktop::openingSize(Display::width, Display::height);
    // The margin around a window centred on the display. One of 1280 by 720 would begin at 320,
    // 180.
    const clip::Point corner{static_cast<float>(Display::width - size.x) / 2,
                             static_cast<float>(Display::height - size.y) / 2};
    for (const clip::Point touch : touches) {
        // The pause comes before each touch, so the first waits for the game to start and the
        // second for the lobby to open.
        std::this_thread::sleep_for(betweenTouches);
        display.click(corner + desktop::Viewport::fitting(size.x, size.y).toPixels()(touch));
    }

    std::string last;
    auto changed = Clock::now();
    const auto isStill = [&] {
        std::this_thread::sleep_for(100ms);
        // Stores the new picture and compares it with the one before. The first always differs
        // from the empty string, so stillness is counted from then at the earliest.
        if (std::string picture = display.picture(); std::exchange(last, picture) != picture) changed = Clock::now();
        return Clock::now() - changed > stillness;
    };
    waitUntil(isStill, "the shop to come to rest");

    const auto began = Clock::now();
    // Processor time over elapsed time: 40 ms used in 8000 ms are 0.5 %. Threads add up, so more
    // than 100 is possible.
    const double before = processorMilliseconds(game.id());
    std::this_thread::sleep_for(watch);
    return 100 * (processorMilliseconds(game.id()) - before) / millisecondsSince(began);
}

} // namespace tessaloom::benchmark
