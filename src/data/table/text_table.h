// The JSON form of a language's texts: "NewDataSet" holds sheets, and each sheet is a list of
// entries whose "refid" is the text's id, as a decimal string, and whose "text" is the text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace PVPServer {

/// The largest text table read, in bytes. A language's texts take well under a tenth of a
/// megabyte, so anything near this is no real table.
inline constexpr size_t kLargestTextTable = size_t{4} << 20;

/// Gives `add` every entry, sheet by sheet in the order the text gives them, so that a later
/// sheet's text of an id wins. Throws `core::ParseError` for malformed text or one larger than
/// `kLargestTextTable`, in which case nothing is given, or for an entry that is missing or does
/// not fit, after the entries before it.
void ReadTextTable(std::string_view json, const std::function<void(int id, std::string text)>& add);

}  // namespace PVPServer
