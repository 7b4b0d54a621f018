/*
 * Runs the game server until an interrupt or termination signal arrives. `main` fills `Arguments`
 * from the command line, and `serve` opens the data folder, sets up the game on its database and
 * puts the HTTP server in front. The main thread then only waits, and returning from `serve` takes
 * everything down in reverse order.
 */
#include "app/command_line.h"
#include "desktop/storage/data_folder.h"
#include "server/game_server.h"
#include "server_http/http_server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <optional>

namespace {

using namespace tessaloom;

constexpr const char* programName = "tessaloom-server";

struct Arguments {
    std::optional<std::string> dataDir;
    // The loopback address, so other machines can't connect unless --listen says otherwise.
    std::string listen = "127.0.0.1:8480";
    std::vector<std::string> coupons;
};

/// Holds back the signals that stop the server, in this thread and all that it starts, so that they can be awaited.
sigset_t holdStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const Arguments& arguments)
{
    // Parsed first, so an address that makes this throw stops the program before the data folder
    // is touched.
    const auto address = server::Address::parse(arguments.listen);
    // Must come before anything that may start a thread, since a thread inherits the mask of its
    // creator. An unmasked one could take the signal and end the process without running
    // destructors.
    const sigset_t stopSignals = holdStopSignals();

    const desktop::DataFolder folder(arguments.dataDir ? *arguments.dataDir
                                                       : desktop::DataFolder::defaultPath() + "-server");
    server::GameServer game({.databaseFile = folder.file(server::GameServer::databaseName),
                             .coupons = arguments.coupons,
                             .appVersion = TESSALOOM_VERSION});
    // Declared after `game`, so it is gone before the game it serves.
    const server::HttpServer http(game, address);
    std::cout << "Listening on " << http.url() << std::endl;

    int received = 0;
    // A signal that came during start-up is still pending, so this returns at once.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    CLI::App app("Tessaloom's game server: accounts, wallets, coupons and the ranking.", programName);
    app.set_version_flag("--version", std::string(programName) + " " + TESSALOOM_VERSION);
    app.add_option("--data-dir", arguments.dataDir,
                   "Where the accounts are kept (default: in the user's XDG data folder)")
        ->type_name("DIR");
    app.add_option("--listen", arguments.listen,
                   "Where to listen; port 0 takes any free one. Whoever can reach the server can change any wallet")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    // Each flag takes one value: `--coupon A --coupon B` gives two codes, while the B in `--coupon
    // A B` is refused.
    app.add_option("--coupon", arguments.coupons, "A coupon code of letters and digits, good once; may be repeated")
        ->type_name("CODE")
        ->allow_extra_args(false);

    return runProgram(app, argc, argv, [&] { serve(arguments); });
}
