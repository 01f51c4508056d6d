// What every program's `main` shares: `--help`, and one line and a failing status for an error.
// The parser is slow to compile, so only a `main.cpp` includes this.
#pragma once

#include <fmt/core.h>

#include <CLI/CLI.hpp>

namespace core {

/// Parses the arguments into `command`'s options, and gives the exit status that `body` returns.
int RunProgram(CLI::App& command, int argc, char** argv, const auto& body) {
    try {
        command.parse(argc, argv);
        return body();
    } catch (const CLI::Success& help) {
        return command.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace core
