// Whole-file reading and writing, and the folders that hold a player's data.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/bytes.h"

namespace core {

std::optional<Bytes> ReadFile(const std::filesystem::path& file);
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

/// Creates the folder, writes beside the file and renames into place, so that a reader or a crash
/// sees the old contents or the new. A failure is logged.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file, ByteSpan contents);
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& file,
                                       std::string_view contents);

/// The relative paths of all files below a folder, sorted. A missing folder has none.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder);

/// Whether a name from outside can be appended to a folder as one file's name.
bool IsPlainFileName(std::string_view name);
/// The same for a path of such names separated by slashes.
bool IsPlainRelativePath(std::string_view path);

/// The game's folders under the XDG data and cache homes. They may not exist yet.
std::filesystem::path UserDataFolder();
std::filesystem::path UserCacheFolder();

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace core
