#include "engine/services/download_cache.h"

#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <vector>

#include "core/cipher.h"
#include "core/files.h"
#include "core/log.h"
#include "core/parse.h"
#include "engine/services/device.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path Root() { return Device::CacheFolder() / "downloads"; }

/// Both names are hashes, so no address can lead outside the cache. The host is left out: the
/// content hash identifies the file, and a server that moves does not empty the cache.
fs::path FileOf(const fs::path& root, const std::string& address, const ContentHash& hash) {
    const auto url = core::Url::TryParse(address);
    const std::string& name = url ? url->path : address;
    return root / ContentHash::Of(core::AsBytes(name)).ToString() / hash.ToString();
}

fs::path FileOf(const std::string& address, const ContentHash& hash) {
    return FileOf(Root(), address, hash);
}

ContentHash FromBytes(core::ByteSpan bytes) {
    ContentHash hash;
    std::ranges::copy(bytes, hash.bytes.begin());
    return hash;
}

constexpr std::string_view kPartialPrefix = ".partial-";

/// Beside the versions of its file, so that one left by a process that died goes with them when
/// the file is next stored. Named, as `core::WriteFileAtomically` names its own, after the process.
fs::path PartialFileFor(const fs::path& file) {
    static std::atomic<unsigned> serial = 0;
    return file.parent_path() / fmt::format("{}{}-{}", kPartialPrefix, getpid(), ++serial);
}

/// A partial file of a running process, this one included, may belong to a download of the same
/// file that is still under way.
bool IsStillBeingWritten(const fs::path& entry) {
    const std::string name = entry.filename().string();
    if (!name.starts_with(kPartialPrefix)) return false;
    const std::string_view rest = std::string_view(name).substr(kPartialPrefix.size());
    const auto process = core::TryParse<pid_t>(rest.substr(0, rest.find('-')));
    return process && *process > 0 && (kill(*process, 0) == 0 || errno == EPERM);
}

/// The other versions of the file, and what downloads of processes that have ended left behind.
void RemoveEarlierVersions(const fs::path& file) {
    std::error_code error;
    std::vector<fs::path> earlier;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        if (entry.path() != file && !IsStillBeingWritten(entry.path()))
            earlier.push_back(entry.path());
    }
    for (const fs::path& entry : earlier) fs::remove_all(entry, error);
}

void Store(const fs::path& file, const ContentHash& hash, HttpResponse& response) {
    if (!response.Ok()) return;
    if (ContentHash::Of(response.body) != hash) {
        response = {response.status, "the download does not match its hash"};
        return;
    }
    RemoveEarlierVersions(file);
    // A full disk is logged there. The caller still gets its bytes, and `Contains` stays false.
    std::ignore = core::WriteFileAtomically(file, response.body);
}

void StorePartial(const fs::path& file, const ContentHash& hash, const fs::path& partial,
                  HttpResponse& response) {
    std::error_code error;
    if (response.Ok()) {
        const auto digest = core::Md5OfFile(partial);
        if (!digest || FromBytes(*digest) != hash) {
            response = {response.status, "the download does not match its hash"};
        } else {
            RemoveEarlierVersions(file);
            fs::rename(partial, file, error);
            // As for a full disk in `Store`: the request succeeded, but `Contains` stays false.
            if (error) core::LogError("Cannot write {}: {}", file.string(), error.message());
        }
    }
    fs::remove(partial, error);
}

}  // namespace

ContentHash ContentHash::Of(core::ByteSpan contents) { return FromBytes(core::Md5(contents)); }

std::optional<ContentHash> ContentHash::TryParse(std::string_view digits) {
    const auto parsed = core::FromHex(digits);
    if (!parsed || parsed->size() != sizeof(bytes)) return std::nullopt;
    return FromBytes(*parsed);
}

bool DownloadCache::Contains(const std::string& url, const ContentHash& hash) {
    std::error_code ignored;
    return fs::is_regular_file(FileOf(url, hash), ignored);
}

std::optional<core::Bytes> DownloadCache::Read(const std::string& url, const ContentHash& hash) {
    const fs::path file = FileOf(url, hash);
    auto contents = core::ReadFile(file);
    if (!contents || ContentHash::Of(*contents) == hash) return contents;
    std::error_code ignored;
    fs::remove(file, ignored);
    return std::nullopt;
}

HttpRequest::Ptr DownloadCache::Fetch(const std::string& url, const ContentHash& hash,
                                      size_t largest) {
    if (auto cached = Read(url, hash))
        return HttpRequest::Completed({HttpResponse::kOk, "", std::move(*cached)});
    return HttpRequest::Get(url, std::bind_front(Store, FileOf(url, hash), hash), largest);
}

HttpRequest::Ptr DownloadCache::Download(const std::string& url, const ContentHash& hash,
                                         size_t size) {
    // Named, and its folder made, on the transfer thread when it takes its turn: a first install
    // asks for thousands at once. Read on the main thread only once the transfer has ended.
    struct Files {
        fs::path file, partial;
    };
    const auto files = std::make_shared<Files>();
    const auto make_file = [files, root = Root(), url,
                            hash]() -> std::optional<std::filesystem::path> {
        files->file = FileOf(root, url, hash);
        std::error_code error;
        // Another download, or another process, may have stored it since it was asked for.
        if (fs::is_regular_file(files->file, error)) return std::nullopt;
        files->partial = PartialFileFor(files->file);
        fs::create_directories(files->partial.parent_path(), error);
        return files->partial;
    };
    return HttpRequest::Download(url, make_file, size, [files, hash](HttpResponse& response) {
        // One given up before its turn, or found in the cache at its turn, has no file.
        if (files->partial.empty()) return;
        StorePartial(files->file, hash, files->partial, response);
    });
}

bool DownloadCache::Clear() {
    std::error_code error;
    fs::remove_all(Root(), error);
    return !error;
}

}  // namespace engine
