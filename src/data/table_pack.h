// Fills and links the reference tables from the texts of a table pack. It needs no engine. Whatever
// is damaged, malformed or missing throws a `core::Error` that names its text.
#pragma once

#include <filesystem>
#include <vector>

#include "core/archive.h"
#include "core/work_budget.h"

namespace PVPServer {

/// The work, in the units of `core::WorkBudget`, that each step of loading the table pack may
/// cost: opening it, reading its texts, and linking the tables, which writes out every stage's
/// script.
inline constexpr uint64_t kTablePackWork = uint64_t{64} << 20;

/// The texts in the encrypted asset of that name.
core::ArchiveFiles OpenTablePack(core::ByteSpan pack, const std::string& asset_name);

/// In the order in which they are read and searched, which ignores case.
std::vector<std::string> SortedTextNames(const core::ArchiveFiles& texts);

/// Gives a text to the tables that a client fills from that file, such as "Card.ccs".
void FeedReferenceTables(std::string_view file, core::ByteSpan bytes);
/// After every text has been fed. It also gives each stage its script and its map.
void LinkReferenceTables(const core::ArchiveFiles& texts);
/// All but the maps, which a reload reuses.
void ClearReferenceTables();

/// Everything at once, for a server or a test, and with the tables that only a server needs.
void LoadReferenceTables(const core::ArchiveFiles& texts);
void LoadReferenceTables(const std::filesystem::path& pack_file);

}  // namespace PVPServer
