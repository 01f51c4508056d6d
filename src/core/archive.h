// ZIP archives in memory, the container of every bundle.
#pragma once

#include <map>
#include <string>

#include "core/bytes.h"

namespace core {

using ArchiveFiles = std::map<std::string, Bytes, std::less<>>;

/// The same files always give the same bytes.
Bytes WriteArchive(const ArchiveFiles& files);
/// Throws `ParseError` for a damaged archive, or one that expands beyond 512 MiB.
ArchiveFiles ReadArchive(ByteSpan archive);

}  // namespace core
