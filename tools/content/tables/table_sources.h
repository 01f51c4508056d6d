// Turns content/tables/ into the texts of the table pack. It needs no engine, so that tests of the
// simulation can read the sample tables straight from their sources.
#pragma once

#include <filesystem>

#include "core/archive.h"

namespace content {

/// <File>/<Sheet>.csv becomes a sheet of "<File>.ccs", maps/<Map>.txt becomes "<Map>.ccs", and
/// ProjectileDataList.csv the projectile definitions. Throws `core::ParseError` with file and line.
core::ArchiveFiles ReadTableSources(const std::filesystem::path& folder);

}  // namespace content
