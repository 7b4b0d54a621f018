#pragma once

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <functional>
#include <iostream>

namespace tessaloom {

/// Reads a program's options, runs it and gives its exit code. Any failure is told in one line on standard error.
inline int runProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run)
{
    try {
        app.parse(argc, argv);
        run();
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace tessaloom
