/*
 * Stores one replay in a folder that holds a limited number of them. The name is checked before
 * the disk is touched, then the folder is created and its oldest files are deleted, and the new
 * file is written last.
 */
#include "battle_client/replay_store.h"

#include <algorithm>
#include <vector>

#include "core/files.h"
#include "core/log.h"

namespace fs = std::filesystem;

namespace {

void MakeRoom(const fs::path& folder) {
    // A replay is written once, so this is when it was made.
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.emplace_back(entry.last_write_time(), entry.path());
    }
    std::ranges::stable_sort(files, {}, [](const auto& file) { return file.first; });
    // Leaves at most 19 files, so that the new one brings the folder to 20. With 22 files, three
    // are removed; with 19 or fewer, none.
    for (size_t oldest = 0; files.size() - oldest >= kMostSavedReplays; ++oldest)
        fs::remove(files[oldest].second);
}

}  // namespace

bool StoreReplay(const fs::path& folder, const std::string& name, const core::Bytes& contents) {
    if (!core::IsPlainFileName(name)) {
        core::LogError("[Replay] : \"{}\" is not a file name", name);
        return false;
    }
    try {
        fs::create_directories(folder);
        MakeRoom(folder);
    } catch (const fs::filesystem_error& error) {
        core::LogError("[Replay] : {}", error.what());
        return false;
    }
    return core::WriteFileAtomically(folder / name, contents);
}
