// Loads all content through the game's own readers and says what is wrong with it.
#pragma once

#include "tools/content/baker.h"

namespace content {

/// Each problem names its file and, where there is one, its line. It leaves the tables loaded.
std::vector<std::string> Check(const std::filesystem::path& content, const Baked& baked);

// The parts of `Check`, in order; each adds to `problems`.
void CheckTables(const Baked& baked, std::vector<std::string>& problems);
/// Needs the tables that `CheckTables` has loaded.
void CheckAssets(const Baked& baked, std::vector<std::string>& problems);
void CheckTemplates(const std::filesystem::path& content, const Baked& baked,
                    std::vector<std::string>& problems);

}  // namespace content
