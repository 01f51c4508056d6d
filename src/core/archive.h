// ZIP archives in memory, the container of every bundle.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/bytes.h"

namespace core {

using ArchiveFiles = std::map<std::string, Bytes, std::less<>>;

/// How far an archive may expand. The defaults bound what a content server sends, and lie far above
/// the sample content: its largest archive, the table pack, unpacks to a quarter of a megabyte, and
/// its largest file is 70 KB.
struct ArchiveLimits {
    /// Bytes of one file.
    uint64_t file = uint64_t{8} << 20;
    /// Bytes of all files together.
    uint64_t total = uint64_t{32} << 20;
};

/// The same files always give the same bytes.
Bytes WriteArchive(const ArchiveFiles& files);
/// Throws `ParseError` for a damaged archive, or one that expands beyond its limits. A file's
/// size is checked before it is read, and memory is taken as its data arrives.
ArchiveFiles ReadArchive(ByteSpan archive, ArchiveLimits limits = {});

}  // namespace core
