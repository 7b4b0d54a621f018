// Measures the game against its goals for speed and memory, beside a bare window on a virtual display.

#include "app/command_line.h"
#include "benchmark/inside.h"
#include "benchmark/outside.h"
#include "benchmark/process.h"
#include "desktop/window/heap.h"
#include "desktop/window/speaker.h"
#include "desktop/window/window.h"
#include "game/root/root_look.h"

#include <unistd.h>

#include <cstdio>

namespace {

using namespace tessaloom;
using namespace tessaloom::benchmark;

// The limit is a ceiling unless isFloor turns it into the least that will do.
struct Goal {
    const char* what;
    double limit;
    const char* unit;
    bool isFloor = false;
};

void report(const Goal& goal, double measured)
{
    // A ceiling must be undercut, while a floor may just be reached: 1 ms misses "under 1", but
    // 1000 x meets "over 1000".
    const bool isMet = goal.isFloor ? measured >= goal.limit : measured < goal.limit;
    std::printf("%-50s %-5s %4g %-4s %8.2f  %s\n", goal.what, goal.isFloor ? "over" : "under", goal.limit, goal.unit,
                measured, isMet ? "met" : "MISSED");
    // The next measurement can take long, so each result is pushed out at once, even into a pipe.
    std::fflush(stdout);
}

// Lobby and overlay frames are dropped. If no frame is a fight the list is empty, and percentile
// throws on that.
std::vector<double> ownWorkInFights(const std::vector<Frame>& frames)
{
    std::vector<double> times;
    for (const Frame& frame : frames)
        if (frame.isFight) times.push_back(frame.ownMs);
    return times;
}

// The goal is judged on the fights in a row alone. The tour's figure is printed for comparison.
void reportFights(const std::vector<double>& inARow, const std::vector<double>& onTour)
{
    std::printf("  (%zu frames of stages played in a row, median %.2f ms; %.2f ms in the tour's short first fights)\n",
                inARow.size(), percentile(inARow, 0.5), percentile(onTour, 0.99));
    report({"a battle frame's own work, 99th percentile", 1, "ms"}, percentile(inARow, 0.99));
}

// Takes a copy, as it sorts by whole time with the longest first. There must be at least five
// frames, or the span has no first five.
void reportLongest(std::vector<Frame> frames)
{
    constexpr int listed = 5;
    std::ranges::sort(frames, std::greater(), &Frame::wholeMs);
    for (const Frame& frame : std::span(frames).first(listed))
        std::printf("  (%.1f ms, %.1f of them its own, before \"%s\")\n", frame.wholeMs, frame.ownMs,
                    frame.nextScreen.c_str());
    report({"the longest frame of a tour of every screen", 33, "ms"}, frames.front().wholeMs);
}

void measure(const std::string& language)
{
    desktop::shareOneHeap();
    // Sound is loaded and mixed as it is for a player, but goes nowhere.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Sets the environment that SDL reads, so it has to come before anything here opens a window.
    // It is also declared outside the block below, because the idle measurement still needs it.
    const Display display;

    // Comes before this program has a window of its own, since each start waits for a black
    // display first.
    const Starts starts = measureStarts(display);
    std::printf("  (bare window %.0f ms, fresh install %.0f ms, returning player %.0f ms)\n", starts.bareMs,
                starts.freshMs, starts.returningMs);
    // The slower of the two kinds of start is judged. Medians of 200 ms bare, 260 ms fresh and 290
    // ms returning give 1.45, which is met.
    report({"first picture, against the bare window's", 1.5, "x"},
           std::max(starts.freshMs, starts.returningMs) / starts.bareMs);
    {
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0"); // waiting for the display's turn is no work
        const desktop::Assets assets;
        desktop::Window window(assets);
        window.show({});
        window.keepReady(game::slowPictures());
        desktop::Mixer mixer;
        const desktop::Speaker speaker(mixer, assets);

        const std::vector<Frame> frames = measureTour(window, language);
        std::printf("  (bare window %.1f MiB, or %.1f MiB if it draws a texture)\n", starts.barePeakMiB,
                    starts.texturedPeakMiB);
        // The peak of a process does not fall again, so it is read straight after the tour, before
        // the fights and battles can raise it.
        report({"peak memory after every screen, over the bare", 40, "MiB"},
               peakResidentMiB(::getpid()) - starts.barePeakMiB);
        reportLongest(frames);
        reportFights(ownWorkInFights(measureFights(window)), ownWorkInFights(frames));

        const Battles battles = measureBattles(window);
        report({"growth over 100 battles (none, but for noise)", 1, "MiB"}, battles.growthMiB);
        report({"battles with no drawing, against real time", 1000, "x", true}, battles.timesRealTime);
    }
    // By now the block has closed this program's window. The measurement compares pictures of the
    // whole display, so another window that changed would keep it from coming to rest.
    report({"processor on a screen where nothing moves", 1, "%"}, measureIdle(display));
}

} // namespace

int main(int argc, char** argv)
{
    // The option writes into this variable, and the lambda below refers to it, so measure gets the
    // value that it holds when the lambda runs.
    std::string language = "ja"; // it needs both fonts
    CLI::App app("Measures a release build of the game. It starts its own Xvfb.", "tessaloom-benchmark");
    app.add_option("--language", language, "The language of the tour")->capture_default_str();
    return runProgram(app, argc, argv, [&] { measure(language); });
}
