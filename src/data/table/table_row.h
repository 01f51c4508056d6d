// One record of a table, read by column name. Whatever is missing or malformed throws a
// `core::ParseError` that names the column.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/parse.h"

namespace PVPServer {

/// The text of a field or of one of its parts. It converts to whatever it is assigned to:
/// `m_nHP = row["hp"]`, `m_fActiveValue = row["activeType"].Part(1)`.
class TableCell {
public:
    TableCell(std::string_view column, std::string_view text) : column_(column), text_(text) {}

    /// A number has to fit its type. An enumeration is any integer, cut to its width, unless it is
    /// read through `Unsigned16`, and a flag any integer but 0.
    template <typename T>
    T As() const {
        if constexpr (std::is_same_v<T, bool>) {
            return As<int>() != 0;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(As<int>());
        } else {
            const std::optional<T> value = core::TryParse<T>(text_);
            if (!value) Fail("is not a number that fits");
            return *value;
        }
    }
    template <typename T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    operator T() const { return As<T>(); }
    std::string Text() const { return std::string(text_); }

    /// The same cell, for the enumeration columns whose numbers are unsigned 16-bit: any other
    /// fails the row.
    TableCell Unsigned16() const;

    /// A loop over a list's entries splits it once with this, and reads them through `PartOf`.
    std::vector<TableCell> Parts(char separator = '|') const;
    /// Costs what the text before the part holds, so that it serves for the first few parts.
    TableCell Part(size_t index, char separator = '|') const;
    /// Entry `index` of this cell's `parts`, and the failure of `Part` when there is none.
    const TableCell& PartOf(const std::vector<TableCell>& parts, size_t index) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string_view column_;
    std::string_view text_;
};

/// It refers to the header and the fields, and there are as many of one as of the other.
class TableRow {
public:
    TableRow(std::span<const std::string> columns, std::span<const std::string> fields)
        : columns_(columns), fields_(fields) {}

    bool Has(std::string_view column) const;
    /// Of two columns with one name, the later counts.
    TableCell operator[](std::string_view column) const;

private:
    std::span<const std::string> columns_;
    std::span<const std::string> fields_;
};

}  // namespace PVPServer
