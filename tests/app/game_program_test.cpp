/*
 * Runs the built program as a child process and judges it from outside, by its output, its exit
 * status and the files it leaves. One test plays on a virtual display with real mouse clicks; the
 * others give the program something it must refuse and expect a single line and status 1.
 */
#include "desktop/storage/data_folder.h"
#include "support/program.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace tessaloom::test {
namespace {

using testing::HasSubstr;

/// Begins a command that sees only the given display. Graphics and sound drivers leak by design, so that goes
/// unchecked.
Arguments onDisplay(const std::string& display)
{
    return {
        "env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + display, "ASAN_OPTIONS=detect_leaks=0"};
}

/// An X server of the test's own.
class VirtualDisplay {
public:
    ~VirtualDisplay() { _server.stop(SIGTERM); }

    Arguments command(const Arguments& arguments) const { return joined(onDisplay(_name), arguments); }

private:
    // Xvfb picks a free display and writes its number to standard output once it is ready. The
    // exec puts it in the shell's place, so that SIGTERM reaches it, and -noreset keeps it from
    // resetting when the last client leaves.
    Program _server{{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 2>/dev/null"}};
    // Must be declared after _server: it waits for the line that the server writes.
    std::string _name = ":" + _server.line();
};

void expectRefusal(const Arguments& command, const std::string& complaint)
{
    // A game that starts after all is ended after a minute, and the status is then not 1.
    Program game(joined({"timeout", "60"}, command));
    EXPECT_THAT(game.line(), HasSubstr(complaint));
    EXPECT_EQ(game.line(), "");
    EXPECT_EQ(game.wait(), 1);
}

TEST(GameProgram, TakesRealClicksInAResizedWindowAndClosesCleanly)
{
    const VirtualDisplay display;
    const TempFolder folder;
    // The sound setting can come first because command() puts the arguments behind env, which
    // takes it as a variable.
    Program game(display.command({"SDL_AUDIODRIVER=dummy", TESSALOOM_PROGRAM, "--data-dir", folder.path()}));

    // At this size the stage is halved, between two black bars, and the intro's button lies at (400, 360).
    const Arguments click = display.command({"sh", "-c",
                                             "xdotool search --name Tessaloom windowsize %1 800 400 "
                                             "mousemove --window %1 400 360 click 1"});
    const auto hasAccount = [&] { return folder.read("secrets.json").find("tqMySkey") != std::string::npos; };
    // The window may not be there yet, so a click that fails is ignored and tried again, for at
    // least 300 * 0.2 = 60 seconds before giving up.
    for (int tries = 0; tries < 300 && !hasAccount(); ++tries) {
        Program(click).wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(hasAccount());
    EXPECT_EQ(game.stop(SIGTERM), 0) << game.line();
}

TEST(GameProgram, BadInputGetsOneLineAndAFailure)
{
    const TempFolder folder;
    const std::string data = folder.file("data");
    const desktop::DataFolder held(folder.file("held"));
    // A plain file, so that no folder can be made below it.
    folder.write("file", "");

    const std::pair<Arguments, std::string> cases[] = {
        {{"--data-dir", data, "--colour"}, "--colour"},
        {{"--data-dir", data, "--server", "ftp://host"}, "server URL"},
        {{"--data-dir", folder.file("file/data")}, "cannot write"},
        {{"--data-dir", held.path()}, "another running copy"},
        {{"--data-dir", data}, "no display"},
    };
    // There is no display in these cases, so the other complaints must come before the one about
    // the display.
    for (const auto& [arguments, complaint] : cases)
        expectRefusal(joined(onDisplay(""), joined({TESSALOOM_PROGRAM}, arguments)), complaint);
    expectRefusal(joined(onDisplay(":59000"), {TESSALOOM_PROGRAM, "--data-dir", data}), "cannot open the display");
}

TEST(GameProgram, MissingPicturesAreNamed)
{
    const VirtualDisplay display;
    const TempFolder folder;
    std::filesystem::create_directory(folder.file("bin"));
    std::filesystem::copy(TESSALOOM_PROGRAM, folder.file("bin/tessaloom"));
    const Arguments command = display.command({folder.file("bin/tessaloom"), "--data-dir", folder.file("data")});

    expectRefusal(command, "pictures are missing");
    // An empty folder gets past the first complaint, and the next one names a file.
    std::filesystem::create_directories(folder.file("share/tessaloom/art"));
    expectRefusal(command, "icon.svg is missing");
}

} // namespace
} // namespace tessaloom::test
