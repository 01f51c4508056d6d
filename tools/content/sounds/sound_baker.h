// Turns the recipes under content/sounds/ into WAV files. content/sounds/README.md lists their
// keys.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace content {

struct BakedSounds {
    std::map<std::string, core::Bytes> sounds;
    /// Each starts with "file:line: ". A faulty recipe does not stop the others.
    std::vector<std::string> problems;
};

/// Reads every .yaml file under `folder`. Names of sounds and instruments are shared among them.
BakedSounds BakeSounds(const std::filesystem::path& folder);

}  // namespace content
