// Downloaded files, kept in the device's cache folder by address and content hash.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/http.h"

namespace engine {

/// The MD5 of a file, which names its version. All zero by default.
struct ContentHash {
    static ContentHash Of(core::ByteSpan contents);
    /// From 32 hexadecimal digits.
    static std::optional<ContentHash> TryParse(std::string_view digits);

    std::string ToString() const { return core::ToHex(bytes); }
    bool operator==(const ContentHash&) const = default;

    std::array<uint8_t, 16> bytes{};
};

/// Holds one version of each address. A file enters only whole and matching its hash. The cache
/// needs no start-up, and is for the main thread.
class DownloadCache {
public:
    static bool Contains(const std::string& url, const ContentHash& hash);
    /// Nothing when the file is missing. One that has been damaged is removed.
    static std::optional<core::Bytes> Read(const std::string& url, const ContentHash& hash);
    /// The cached file at once, or else a download that is cached when it ends. A download that
    /// does not match the hash, or passes `largest` bytes, fails.
    static HttpRequest::Ptr Fetch(const std::string& url, const ContentHash& hash,
                                  size_t largest = HttpRequest::kLargestBody);
    /// Into the cache only: the body goes to a partial file as it arrives, which takes the
    /// cached file's place once it is whole and matches the hash. A body that passes `size`, the
    /// file's listed size, ends the transfer, and nothing is kept. The response has no body.
    static HttpRequest::Ptr Download(const std::string& url, const ContentHash& hash, size_t size);
    static bool Clear();
};

}  // namespace engine
