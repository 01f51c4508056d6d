// All of the game's servers in one process, on loopback.
#pragma once

#include <filesystem>

#include "sandbox/state/presets.h"

namespace sandbox {

struct Options {
    /// Holds the accounts and the recorded replays, and "settings.yaml" while the sandbox runs.
    std::filesystem::path data;
    /// The packed content to serve.
    std::filesystem::path content;
    int web_port = 0;
    int battle_port = 0;
    Preset preset = Preset::fresh;
    bool control = false;
};

/// Serves until SIGINT or SIGTERM. Throws `core::Error` when it cannot start.
void Run(const Options& options);

}  // namespace sandbox
