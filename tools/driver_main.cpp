// tessaloom-drive: the game with no window, played by commands on standard input.

#include "app/command_line.h"
#include "driver/driver.h"
#include "driver/protocol.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

// Answers each input line with one output line, until the input ends or an answer cannot be
// written.
int main(int argc, char** argv)
{
    using namespace tessaloom;

    driver::Driver::Options options;
    CLI::App app("Plays Tessaloom with no window: one command a line in, one line of JSON out.", "tessaloom-drive");
    app.footer("Commands: tick N, get PATH, press PATH, drag FROM TO, down|move|up X Y, back, type TEXT,\n"
               "focus on|off, events, shot FILE");
    app.add_option("--data-dir", options.game.dataDir, "Where the game is saved (default: the user's data folder)");
    app.add_option("--server", options.game.serverUrl, "A game server's URL (default: the built-in server)");
    app.add_option("--seed", options.game.seed, "The seed of all chance in the game")->capture_default_str();
    app.add_option("--language", options.language, "The device's language code")->capture_default_str();
    app.add_option("--now", options.now, "Where the built-in server's clock starts, as \"YYYY-MM-DD hh:mm:ss\"");

    // A reader that goes away must not stop the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
    // The driver lives inside the callback, so it is destroyed before runProgram gets control
    // back.
    return runProgram(app, argc, argv, [&] {
        driver::Driver driver(options);
        // With SIGPIPE ignored, a write to a closed pipe only makes std::cout false, which ends
        // the loop before another command is read. std::endl flushes each answer, so a caller may
        // wait for it before sending the next command.
        for (std::string line; std::cout && std::getline(std::cin, line);)
            std::cout << driver::answer(driver, line) << std::endl;
    });
}
