/*
 * Reads the command line and runs the game in a desktop window until the main loop returns. `main`
 * ties the options to variables and hands `play` to `runProgram`, which parses before it calls it.
 * `play` draws one picture by hand, then leaves the game to the main loop, which reaches the host
 * through `DesktopGame`; only `hasQuit` is answered by the device instead.
 */
#include "app/command_line.h"
#include "desktop/window/desktop_device.h"
#include "desktop/window/heap.h"
#include "desktop/window/main_loop.h"
#include "desktop/window/speaker.h"
#include "desktop/window/window.h"
#include "game/root/root_look.h"
#include "host/host.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

using namespace tessaloom;

constexpr const char* programName = "tessaloom";

/// The game on a desktop's sound and services.
class DesktopGame final : public desktop::Playable {
public:
    DesktopGame(const host::Options& options, platform::Audio& audio) : _host(options, audio, _device) {}

    void tick() override { _host.tick(); }
    void draw(clip::Drawing& drawing) const override { _host.draw(drawing); }
    void touchDown(clip::Point point) override { _host.touchDown(point); }
    void touchMove(clip::Point point) override { _host.touchMove(point); }
    void touchUp(clip::Point point) override { _host.touchUp(point); }
    void back() override { _host.back(); }
    void type(std::string_view text) override { _host.type(text); }
    void eraseCharacter() override { _host.eraseCharacter(); }
    void setActive(bool active) override { _host.setActive(active); }
    bool hasInputFocus() const override { return _host.hasInputFocus(); }
    bool hasQuit() const override { return _device.hasQuit(); }

private:
    // Must stay above `_host`: members are built in the order they are declared, and the host's
    // constructor is handed this device.
    desktop::DesktopDevice _device{TESSALOOM_VERSION};
    host::Host _host;
};

void play(const host::Options& options)
{
    desktop::shareOneHeap();
    const desktop::Assets assets;
    desktop::Mixer mixer;
    // The game comes first, so that a bad option is told before any window opens.
    DesktopGame game(options, mixer);
    desktop::Window window(assets);

    // Sound is only started once the player has something to look at.
    clip::Drawing firstPicture;
    game.draw(firstPicture);
    window.show(firstPicture);
    window.keepReady(game::slowPictures());
    // Declared last, so it is destroyed first, while the mixer and assets it was given still
    // exist.
    const desktop::Speaker speaker(mixer, assets);
    desktop::runMainLoop(window, game);
}

} // namespace

int main(int argc, char** argv)
{
    host::Options options{.seed = std::random_device()()};
    CLI::App app("Tessaloom, a puzzle-battle RPG.", programName);
    app.set_version_flag("--version", std::string(programName) + " " + TESSALOOM_VERSION);
    app.add_option("--data-dir", options.dataDir, "Where the game is saved (default: in the user's XDG data folder)")
        ->type_name("DIR");
    app.add_option("--server", options.serverUrl, "The game server to play on (default: the built-in one)")
        ->type_name("URL");

    // The lambda refers to `options` rather than copying it, so `play` sees what parsing wrote
    // there. With --help or --version, parsing throws and `play` never runs.
    return runProgram(app, argc, argv, [&] { play(options); });
}
