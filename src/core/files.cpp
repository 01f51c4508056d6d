/*
 * Reads and writes whole files, lists folders, checks names and finds or creates the folders that
 * hold data. File access reports failure through return values, while a temporary folder that
 * cannot be made throws. An atomic write goes to a partial file first and takes the real name only
 * once all bytes are flushed.
 */
#include "core/files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/error.h"
#include "core/log.h"
#include "core/text.h"

namespace core {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<FILE, decltype([](FILE* file) { std::fclose(file); })>;

bool WriteAndFlush(const fs::path& path, ByteSpan contents) {
    const File file(std::fopen(path.c_str(), "wbe"));
    if (!file) return false;
    // `fwrite` returns 0 for a size of 0, which would look like a failure, so empty contents skip
    // it.
    if (!contents.empty() && std::fwrite(contents.data(), contents.size(), 1, file.get()) != 1) {
        return false;
    }
    // The deleter drops the result of `fclose`, so buffered bytes are flushed here, where an error
    // can still be returned.
    return std::fflush(file.get()) == 0;
}

fs::path XdgFolder(const char* variable, const char* under_home) {
    const char* chosen = std::getenv(variable);
    // A relative value is ignored, as if unset. With HOME=/h and no variable, ".local/share" gives
    // /h/.local/share/queenfall.
    if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "queenfall";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / under_home / "queenfall";
}

}  // namespace

std::optional<Bytes> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const File file(error ? nullptr : std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    Bytes contents(size);
    if (size > 0 && std::fread(contents.data(), size, 1, file.get()) != 1) return std::nullopt;
    return contents;
}

std::optional<std::string> ReadTextFile(const fs::path& file) {
    const auto contents = ReadFile(file);
    if (!contents) return std::nullopt;
    return std::string(AsText(*contents));
}

bool WriteFileAtomically(const fs::path& file, ByteSpan contents) {
    static std::atomic<unsigned> serial;
    // The partial file shares the target's folder because a rename cannot cross file systems. The
    // process id and the counter keep simultaneous writers from sharing a name.
    const fs::path partial = file.parent_path() / fmt::format(".partial-{}-{}", getpid(), ++serial);
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (!error && !WriteAndFlush(partial, contents)) error.assign(errno, std::generic_category());
    if (!error) fs::rename(partial, file, error);
    if (!error) return true;
    LogError("Cannot write {}: {}", file.string(), error.message());
    // This reuses `error`, so the message has to be logged first.
    fs::remove(partial, error);
    return false;
}

bool WriteFileAtomically(const fs::path& file, std::string_view contents) {
    return WriteFileAtomically(file, AsBytes(contents));
}

std::vector<std::string> FilesUnder(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code no_such_folder;
    // With an error code, a folder that cannot be opened yields the end iterator, and the loop
    // does not run.
    for (const auto& entry : fs::recursive_directory_iterator(folder, no_such_folder)) {
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    // Directory iteration has no specified order.
    std::ranges::sort(names);
    return names;
}

bool IsPlainFileName(std::string_view name) {
    // The explicit length keeps the NUL, which would otherwise end the literal after two
    // characters.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(kForbidden) == std::string_view::npos;
}

bool IsPlainRelativePath(std::string_view path) {
    return std::ranges::all_of(Split(path, "/"), IsPlainFileName);
}

fs::path UserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
fs::path UserCacheFolder() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "queenfall-XXXXXX";
    // `mkdtemp` writes the final name over the X's, so it needs a buffer it may change.
    if (!mkdtemp(name.data())) throw Error("cannot create a temporary folder");
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor, which would
    // end the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace core
