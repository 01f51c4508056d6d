/*
 * Looks up a record's fields by column name and cuts list fields into parts. The cells are views
 * into the header and field strings and own no text, so those strings must outlive them. A cell
 * reports a bad value through `Fail`, which adds its column and text to the message.
 */
#include "data/table/table_row.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/work_budget.h"

namespace PVPServer {

TableCell TableCell::Unsigned16() const {
    // The parsed value is dropped, since only the range matters here: "70000" fits an `int` but
    // fails. The returned copy is then converted as usual.
    if (!core::TryParse<uint16_t>(text_)) Fail("is not a number from 0 to 65535");
    return *this;
}

std::vector<TableCell> TableCell::Parts(char separator) const {
    // There is one more part than separators: "a|b|" has three, the last one empty, and an empty
    // text has one empty part.
    const size_t count = static_cast<size_t>(std::ranges::count(text_, separator)) + 1;
    core::ChargeWork(count * sizeof(TableCell));
    std::vector<TableCell> parts;
    parts.reserve(count);
    // The `<=` lets the loop run once more when `start` equals the size, which yields the empty
    // part after a final separator.
    for (size_t start = 0; start <= text_.size();) {
        const size_t end = std::min(text_.find(separator, start), text_.size());
        parts.emplace_back(column_, text_.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

TableCell TableCell::Part(size_t index, char separator) const {
    // Walks only as far as the part, so that reading the first few parts of a long list costs
    // what they hold; a loop over every part splits the cell once with `Parts`.
    size_t start = 0;
    // For part 2 of "10|20|30", `start` moves from 0 to 3 to 6. For part 3 the third search finds
    // no separator, so the cell fails with "has fewer than 4 parts".
    for (size_t skipped = 0; skipped < index; ++skipped) {
        const size_t end = text_.find(separator, start);
        if (end == std::string_view::npos) Fail(fmt::format("has fewer than {} parts", index + 1));
        start = end + 1;
    }
    const size_t end = std::min(text_.find(separator, start), text_.size());
    return {column_, text_.substr(start, end - start)};
}

const TableCell& TableCell::PartOf(const std::vector<TableCell>& parts, size_t index) const {
    if (index >= parts.size()) Fail(fmt::format("has fewer than {} parts", index + 1));
    return parts[index];
}

void TableCell::Fail(std::string_view problem) const {
    throw core::ParseError(fmt::format("column {}: \"{}\" {}", column_, text_, problem));
}

bool TableRow::Has(std::string_view column) const {
    return std::ranges::find(columns_, column) != columns_.end();
}

TableCell TableRow::operator[](std::string_view column) const {
    // Searching from the back makes the later of two equal names win. The test precedes the
    // decrement, so the unsigned index ends at 0 without wrapping.
    for (size_t i = columns_.size(); i-- > 0;) {
        if (columns_[i] == column) return {columns_[i], fields_[i]};
    }
    throw core::ParseError(fmt::format("column {} is missing", column));
}

}  // namespace PVPServer
