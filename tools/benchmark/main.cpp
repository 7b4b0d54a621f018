// Measures the game against its goals for speed and memory, beside a bare window on a virtual display.

#include "app/command_line.h"
#include "benchmark/inside.h"
#include "benchmark/outside.h"
#include "benchmark/process.h"
#include "desktop/window/heap.h"
#include "desktop/window/speaker.h"
#include "desktop/window/window.h"

#include <unistd.h>

#include <cstdio>

namespace {

using namespace tessaloom;
using namespace tessaloom::benchmark;

struct Goal {
    const char* what;
    double limit;
    const char* unit;
    bool isFloor = false;
};

void report(const Goal& goal, double measured)
{
    const bool isMet = goal.isFloor ? measured >= goal.limit : measured < goal.limit;
    std::printf("%-50s %-5s %4g %-4s %8.2f  %s\n", goal.what, goal.isFloor ? "over" : "under", goal.limit, goal.unit,
                measured, isMet ? "met" : "MISSED");
    std::fflush(stdout);
}

void reportFrames(std::vector<Frame> frames)
{
    constexpr int listed = 5;
    std::vector<double> fight;
    for (const Frame& frame : frames)
        if (frame.isFight) fight.push_back(frame.ownMs);
    std::printf("  (median %.2f ms of %zu frames)\n", percentile(fight, 0.5), fight.size());
    report({"a battle frame's own work, 99th percentile", 1, "ms"}, percentile(fight, 0.99));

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
    const Display display;

    const Starts starts = measureStarts(display);
    std::printf("  (bare window %.0f ms, fresh install %.0f ms, returning player %.0f ms)\n", starts.bareMs,
                starts.freshMs, starts.returningMs);
    report({"first picture, against the bare window's", 1.5, "x"},
           std::max(starts.freshMs, starts.returningMs) / starts.bareMs);
    {
        const desktop::Assets assets;
        desktop::Window window(assets);
        desktop::Mixer mixer;
        const desktop::Speaker speaker(mixer, assets);

        std::vector<Frame> frames = measureTour(window, language);
        std::printf("  (bare window %.1f MiB)\n", starts.barePeakMiB);
        report({"peak memory after every screen, over the bare", 40, "MiB"},
               peakResidentMiB(::getpid()) - starts.barePeakMiB);
        reportFrames(std::move(frames));

        const Battles battles = measureBattles(window);
        report({"growth over 100 battles (none, but for noise)", 1, "MiB"}, battles.growthMiB);
        report({"battles with no drawing, against real time", 1000, "x", true}, battles.timesRealTime);
    }
    report({"processor on a screen where nothing moves", 1, "%"}, measureIdle(display));
}

} // namespace

int main(int argc, char** argv)
{
    std::string language = "ja"; // it needs both fonts
    CLI::App app("Measures a release build of the game. It starts its own Xvfb.", "tessaloom-benchmark");
    app.add_option("--language", language, "The language of the tour")->capture_default_str();
    return runProgram(app, argc, argv, [&] { measure(language); });
}
