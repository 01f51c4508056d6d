// How a kind of content gets from its sources under content/ into what the game loads.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/archive.h"

namespace content {

struct Baked {
    /// Built-in files, which the game finds beside those of content/resources.
    core::ArchiveFiles resources;
    /// The texts of "ccs.pak".
    core::ArchiveFiles table_pack;
    /// The files of each downloaded bundle, by its lower-case file name, such as "u_marine.sd".
    std::map<std::string, core::ArchiveFiles> bundles;
    /// Each starts with "file:line: ". Any problem fails the run.
    std::vector<std::string> problems;
};

struct Baker {
    std::string name;
    /// The folders under content/ that it reads. It runs again only when they or the tool change.
    std::vector<std::string> inputs;
    /// A `core::Error` that it throws becomes a problem.
    void (*bake)(const std::filesystem::path& content, Baked& out);
};

/// Returns true, so that a static variable in the baker's own source can call it.
bool RegisterBaker(Baker baker);

/// Runs every baker whose result is not in `cache` yet. An empty path keeps no cache.
Baked BakeAll(const std::filesystem::path& content, const std::filesystem::path& cache);

}  // namespace content
