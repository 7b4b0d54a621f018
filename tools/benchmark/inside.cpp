/*
 * Plays the game in this process and times it through callbacks that the driver's owner runs for
 * each frame. Two of the measurements share a plan that paints every frame and notes its times in
 * a list; the third draws rarely and measures memory and speed instead. Each has a temporary save
 * folder of its own, declared before the tourist so that it outlives it.
 */
#include "benchmark/inside.h"

#include "benchmark/process.h"
#include "bot/bot.h"
#include "clip/clip.h"
#include "desktop/window/window.h"
#include "support/temp_folder.h"
#include "tour/tourist.h"

#include <unistd.h>

namespace tessaloom::benchmark {
namespace {

/// Whether a battle shows with no intro, card, lesson, dialog or result over it.
bool isFight(const host::Host& host)
{
    // An overlay at x 0 lies over the battle, and any other x means that it has been moved aside.
    // Without an mc_start there is no battle at all.
    const clip::Clip* overlay = host.find("mc_start");
    return overlay && overlay->x() != 0 && host.find("mc_message")->x() != 0 && host.find("mc_inittutorial")->x() != 0;
}

/// A plan that shows and times every frame of a game saved in `save`.
tour::Plan timing(desktop::Window& window, const test::TempFolder& save, std::vector<Frame>& frames)
{
    // Shared, because the callbacks run after this function has returned, and both must see the
    // same time. The window and the list are held by reference, so the caller has to keep them
    // alive as long as the plan.
    const auto began = std::make_shared<Clock::time_point>();
    // A start's first picture has a goal of its own.
    const auto start = [&window, began](driver::Driver& driver) {
        window.show(driver.drawing());
        *began = Clock::now();
    };
    const auto show = [&window, &frames, began](driver::Driver& driver) {
        const bool isNew = window.paint(driver.drawing());
        // Taken between painting and presenting, so that the wait for the display counts towards
        // the whole time but not towards the frame's own. A picture that is not new is not
        // presented at all.
        const double ownMs = millisecondsSince(*began);
        if (isNew) window.present();
        SDL_PumpEvents();
        frames.push_back({ownMs, millisecondsSince(*began), isFight(driver.host())});
        *began = Clock::now();
    };
    // The name of a screen is known once it is reached, so it is written backwards over the frames
    // that led there. The walk stops at the first frame that has a name, which belongs to the
    // screen before.
    const auto name = [&frames](const std::string& screen, driver::Driver&) {
        for (auto frame = frames.rbegin(); frame != frames.rend() && frame->nextScreen.empty(); ++frame)
            frame->nextScreen = screen;
    };
    return {.dataDir = save.path(), .onStart = start, .onFrame = show, .onScreen = name};
}

// Must follow a finished battle, since it presses the button of the result page that fits the
// ending. It comes back when the lobby is ready for another enterBattle.
void returnToLobby(tour::Tourist& tourist, bot::Ending ending)
{
    tourist.press(ending == bot::Ending::Victory ? "mc_start.btn_ok1" : "mc_start.btn_ok2");
    tourist.waitFor(".", "map");
    tourist.waitFor("mc_video", 1);
    tourist.driver().recorder().takeEvents();
}

} // namespace

std::vector<Frame> measureTour(desktop::Window& window, const std::string& language)
{
    std::vector<Frame> frames;
    const test::TempFolder save(std::filesystem::temp_directory_path());
    tour::Plan plan = timing(window, save, frames);
    plan.language = language;
    tour::takeTour(plan);
    return frames;
}

std::vector<Frame> measureFights(desktop::Window& window)
{
    constexpr std::size_t leastFrames = 3000;
    std::vector<Frame> frames;
    const test::TempFolder save(std::filesystem::temp_directory_path());
    tour::Tourist tourist(timing(window, save, frames));
    tourist.returnAs({.funds = 50'000, .level = 30, .area = {4, 10}});
    tourist.enterLobby();
    // The count is looked at between battles, so the last one is played to its end. Frames of the
    // lobby count too, and isFight tells them apart later.
    while (frames.size() < leastFrames) {
        tourist.enterBattle();
        returnToLobby(tourist, bot::Bot(tourist.driver()).playBattle());
    }
    return frames;
}

Battles measureBattles(desktop::Window& window)
{
    constexpr int warmUps = 20, battles = 100, framesBetweenPictures = 200;
    int frames = 0;
    double drawingMs = 0;
    const auto showSometimes = [&](driver::Driver& driver) {
        // Frames 200, 400 and so on are drawn, and the time this takes is added up to be taken off
        // the battle's.
        if (++frames % framesBetweenPictures != 0) return;
        const auto began = Clock::now();
        window.show(driver.drawing());
        drawingMs += millisecondsSince(began);
    };
    const test::TempFolder save(std::filesystem::temp_directory_path());
    tour::Tourist tourist({.dataDir = save.path(), .onFrame = showSometimes});
    tourist.returnAs({.funds = 50'000, .level = 70});
    tourist.enterLobby();

    double residentBefore = 0, playedMs = 0, playedFrames = 0;
    for (int battle = -warmUps; battle < battles; ++battle) {
        // Memory is compared from here on, after battles -20 to -1 have filled whatever is kept
        // for reuse. The playing time and frames cover the warm-ups as well.
        if (battle == 0) residentBefore = residentMiB(::getpid());
        tourist.enterBattle();
        const int firstFrame = frames;
        const auto began = Clock::now();
        // Drawing done while the battle was being entered lies before the clock's start and must
        // not be taken off.
        drawingMs = 0;
        const bot::Ending ending = bot::Bot(tourist.driver()).playBattle();
        playedMs += millisecondsSince(began) - drawingMs;
        playedFrames += frames - firstFrame;
        returnToLobby(tourist, ending);
    }
    // The frames are turned into the time they would last in play. At 30 frames per second, 3000
    // of them would be 100 s, and playing them in 100 ms would give 1000 times real time.
    return {residentMiB(::getpid()) - residentBefore, playedFrames / clip::framesPerSecond * 1000 / playedMs};
}

} // namespace tessaloom::benchmark
