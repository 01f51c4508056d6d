// The layout of every design table: sheets between "&&", records between "@@", fields between ","
// and list entries between "|". A sheet's first record names it and its columns. Nothing is
// trimmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/bytes.h"

namespace PVPServer {

/// The text as UTF-8. A byte-order mark selects UTF-8, UTF-16 or UTF-32, and is dropped.
std::string DecodeTableText(core::ByteSpan bytes);

/// The records of each sheet, header first. Empty records and sheets are left out.
std::vector<std::vector<std::string>> SplitSheets(std::string_view text);

}  // namespace PVPServer
