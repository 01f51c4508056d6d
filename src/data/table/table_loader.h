// The base of every reference table, which turns a table text into rows.
#pragma once

#include <memory>
#include <string>

#include "core/bytes.h"
#include "core/ordered_map.h"
#include "data/table/singleton.h"
#include "data/table/table_row.h"

namespace PVPServer {

/// Tables are filled on the main thread while no battle runs, and only read afterwards. A bad row
/// throws a `core::ParseError` that names sheet, row and column; the rows before it stay.
class CTableLoader {
public:
    virtual ~CTableLoader() = default;

    /// Adds the rows of every sheet with that name, or of all sheets for the name "All".
    void GiveMeBytes(core::ByteSpan bytes, std::string_view strSheet);
    void LoadFile(const std::string& strFileName, std::string_view strTableName);

protected:
    virtual void Parser_Card(std::string_view _buffer);
    virtual void Parser_CardAll(std::string_view _buffer);
    virtual void parse_record_row(const TableRow& dicData, const std::string& strSheet) = 0;
    /// Every row of one sheet, header first.
    void parse_record(const std::vector<std::string>& _records);

    std::string m_strFileName;
    std::string m_strTableName;
};

/// A sheet's name: the first field of its header.
std::string_view SheetName(const std::vector<std::string>& records);

/// What a yes-or-no column holds for yes.
inline constexpr int kYes = 2;

template <typename Row>
std::shared_ptr<Row> ReadRow(const TableRow& values) {
    auto row = std::make_shared<Row>();
    row->SetRawData(values);
    return row;
}

/// Logs `assertion` and throws.
[[noreturn]] void FailDuplicateKey(std::string_view assertion, int key);
/// Logs `pattern`, whose "{0}" is the key.
void LogMissingRow(std::string_view pattern, int key);

/// A table of `Row`s that read themselves with `SetRawData`, in reading order under `Row::*Key`.
template <typename Row, auto Key = &Row::m_nRefID>
class RowTable : public CTableLoader {
public:
    using Rows = core::OrderedMap<int, std::shared_ptr<Row>>;

    using CTableLoader::LoadFile;
    void LoadFile(const std::string& strFileName) {
        Clear();
        LoadFile(strFileName, sheet_);
    }
    virtual void Clear() { rows_.Clear(); }

    /// Null when there is no such row.
    std::shared_ptr<Row> Find(int key) const { return rows_.Get(key); }

protected:
    /// `sheet` is what `LoadFile` reads, and `duplicate` the line that a repeated key logs.
    RowTable(const char* sheet, const char* duplicate) : sheet_(sheet), duplicate_(duplicate) {}

    void parse_record_row(const TableRow& dicData, const std::string&) override {
        const auto row = ReadRow<Row>(dicData);
        if (!rows_.TryAdd((*row).*Key, row)) FailDuplicateKey(duplicate_, (*row).*Key);
        OnRowAdded(row);
    }
    virtual void OnRowAdded(const std::shared_ptr<Row>&) {}

    /// Like `Find`, but a missing row logs the pattern `missing`.
    std::shared_ptr<Row> FindOrLog(int key, std::string_view missing) const {
        auto row = Find(key);
        if (!row) LogMissingRow(missing, key);
        return row;
    }

    /// The first row in reading order that `matches`, or null.
    std::shared_ptr<Row> FindFirst(const auto& matches) const {
        for (const auto& [key, row] : rows_) {
            if (matches(*row)) return row;
        }
        return nullptr;
    }

    Rows rows_;

private:
    const char* sheet_;
    const char* duplicate_;
};

/// A table whose ids come from other tables and from messages, so that a missing row is an error.
template <typename Row>
class ReferencedTable : public RowTable<Row> {
public:
    /// Like `Find`, but a missing row is logged.
    std::shared_ptr<Row> GetRefCard(int nRefID) const { return this->FindOrLog(nRefID, missing_); }

protected:
    ReferencedTable(const char* sheet, const char* duplicate, const char* missing)
        : RowTable<Row>(sheet, duplicate), missing_(missing) {}

private:
    const char* missing_;
};

}  // namespace PVPServer
