/*
 * Converts a table's bytes to UTF-8 as their byte-order mark directs, then cuts the text into
 * sheets of records. Bytes without a mark are passed on unchanged.
 */
#include "data/table/table_text.h"

#include "core/text.h"

namespace PVPServer {
namespace {

using namespace std::string_view_literals;

/// The units after the byte-order mark, which is one unit long.
template <typename Unit>
std::string DecodeWide(core::ByteSpan bytes, bool big_endian) {
    std::basic_string<Unit> units;
    // Trailing bytes too few for a unit are dropped: of 7 bytes in UTF-16, the units at 2 and 4
    // are read and byte 6 is not.
    for (size_t at = sizeof(Unit); at + sizeof(Unit) <= bytes.size(); at += sizeof(Unit)) {
        uint32_t unit = 0;
        for (size_t i = 0; i < sizeof(Unit); ++i) {
            unit = unit << 8 | bytes[at + (big_endian ? i : sizeof(Unit) - 1 - i)];
        }
        units.push_back(static_cast<Unit>(unit));
    }
    return core::ToUtf8(units);
}

}  // namespace

std::string DecodeTableText(core::ByteSpan bytes) {
    const std::string_view text = core::AsText(bytes);
    // The UTF-32 mark begins with the UTF-16 one of the same byte order, so it must be tested
    // first. The `sv` suffix keeps the zeros, at which a plain literal would end.
    if (text.starts_with("\xFF\xFE\0\0"sv)) return DecodeWide<char32_t>(bytes, false);
    if (text.starts_with("\0\0\xFE\xFF"sv)) return DecodeWide<char32_t>(bytes, true);
    if (text.starts_with("\xFF\xFE")) return DecodeWide<char16_t>(bytes, false);
    if (text.starts_with("\xFE\xFF")) return DecodeWide<char16_t>(bytes, true);
    return std::string(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text);
}

std::vector<std::vector<std::string>> SplitSheets(std::string_view text) {
    std::vector<std::vector<std::string>> sheets;
    for (const std::string& sheet : core::Split(text, "&&", true)) {
        std::vector<std::string> records = core::Split(sheet, "@@", true);
        if (!records.empty()) sheets.push_back(std::move(records));
    }
    return sheets;
}

}  // namespace PVPServer
