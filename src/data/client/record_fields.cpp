/*
 * Splits a record at its commas and checks each access by position, so that a short record or list
 * ends in an error that names the place.
 */
#include "data/client/record_fields.h"

#include <fmt/core.h>

#include "core/text.h"

RecordFields::RecordFields(std::string_view record, std::span<const std::string> columns)
    : fields_(core::Split(record, ",")), columns_(columns) {}

// The reference points into this object and lasts no longer than it does.
const std::string& RecordFields::Text(size_t position) const {
    if (position >= fields_.size()) Fail(position, "the record is too short");
    return fields_[position];
}

std::vector<std::string> RecordFields::List(size_t position, size_t at_least) const {
    std::vector<std::string> entries = core::Split(Text(position), "|");
    if (entries.size() < at_least) Fail(position, "the list is too short");
    return entries;
}

void RecordFields::Fail(size_t position, const std::string& what) const {
    // With the header "Unit,ID", position 1 is reported as "column ID" and position 5 as "field
    // 5".
    if (position < columns_.size() && !columns_[position].empty())
        throw core::ParseError(fmt::format("column {}: {}", columns_[position], what));
    throw core::ParseError(fmt::format("field {}: {}", position, what));
}
