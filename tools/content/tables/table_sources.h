// Turns content/tables/ into the texts of the table pack. It needs no engine, so that tests of the
// simulation can read the sample tables straight from their sources.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/archive.h"

namespace content {

/// <File>/<Sheet>.csv becomes a sheet of "<File>.ccs", maps/<Map>.txt becomes "<Map>.ccs", and
/// ProjectileDataList.csv the projectile definitions. Throws `core::ParseError` with file and line.
core::ArchiveFiles ReadTableSources(const std::filesystem::path& folder);

/// A row of a sheet as its file has it, and the line of the file that it stands on.
struct SourceRow {
    int line;
    std::vector<std::string> cells;
};

/// A sheet as its file has it: the header's columns, then the rows.
struct SourceSheet {
    std::vector<std::string> columns;
    std::vector<SourceRow> rows;

    /// Empty where the sheet has no such column.
    const std::string& Cell(const SourceRow& row, std::string_view column) const;
};

/// Each <File>/<Sheet>.csv and ProjectileDataList.csv under `folder`, by that path, such as
/// "Card/Unit.csv". Throws as
/// `ReadTableSources` does.
std::map<std::string, SourceSheet> ReadSourceSheets(const std::filesystem::path& folder);

}  // namespace content
