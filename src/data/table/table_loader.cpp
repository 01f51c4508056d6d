/*
 * Decodes a table's bytes, splits the text into sheets and passes each record after a header to
 * the derived table's `parse_record_row`. `GiveMeBytes` stores the sheet name before parsing,
 * because `Parser_Card` selects sheets by that member. The header gives the column names for its
 * own sheet only, so sheets with different columns can share a text.
 */
#include "data/table/table_loader.h"

#include "core/files.h"
#include "core/text.h"
#include "core/work_budget.h"
#include "data/table/table_text.h"
#include "net/common/ex_check.h"

namespace PVPServer {
namespace {

/// What reading a row costs beyond its text, in the units of `core::WorkBudget`: its fields and
/// the row that they make.
constexpr uint64_t kRowWork = 256;

}  // namespace

void CTableLoader::GiveMeBytes(core::ByteSpan bytes, std::string_view strSheet) {
    m_strTableName = strSheet;
    const std::string text = DecodeTableText(bytes);
    m_strTableName == "All" ? Parser_CardAll(text) : Parser_Card(text);
}

void CTableLoader::LoadFile(const std::string& strFileName, std::string_view strTableName) {
    m_strFileName = strFileName;
    const std::optional<core::Bytes> bytes = core::ReadFile(strFileName);
    if (!bytes) throw core::Error("cannot read " + strFileName);
    GiveMeBytes(*bytes, strTableName);
}

void CTableLoader::Parser_Card(std::string_view _buffer) {
    for (const auto& records : SplitSheets(_buffer)) {
        if (SheetName(records) == m_strTableName) parse_record(records);
    }
}

void CTableLoader::Parser_CardAll(std::string_view _buffer) {
    for (const auto& records : SplitSheets(_buffer)) parse_record(records);
}

void CTableLoader::parse_record(const std::vector<std::string>& _records) {
    // `SplitSheets` leaves out sheets without records, so there is a header to take here.
    const std::vector<std::string> columns = core::Split(_records.front(), ",");
    for (size_t number = 1; number < _records.size(); ++number) {
        // A sheet may be read for each of many stages.
        core::ChargeWork(kRowWork + _records[number].size());
        const std::vector<std::string> fields = core::Split(_records[number], ",");
        // `TableRow` finds a field by its column's index, so the counts must be equal; a record of
        // another length is skipped without an error.
        if (fields.size() != columns.size()) continue;
        try {
            parse_record_row(TableRow(columns, fields), columns.front());
        } catch (const core::Error& error) {
            // Row 1 is the first record after the header, and a message might read: sheet Unit,
            // row 3: column hp: "x" is not a number that fits.
            throw core::ParseError(
                fmt::format("sheet {}, row {}: {}", columns.front(), number, error.what()));
        }
    }
}

std::string_view SheetName(const std::vector<std::string>& records) {
    const std::string_view header = records.front();
    // Without a comma `find` gives `npos`, and the whole header is the name.
    return header.substr(0, header.find(','));
}

void FailDuplicateKey(std::string_view assertion, int key) {
    CommonSvr::CExCheck::AssertXA(false, assertion);
    throw core::KeyError(fmt::format("the id {} occurs twice", key));
}

void LogMissingRow(std::string_view pattern, int key) {
    CommonSvr::CExCheck::AssertXLog(false, core::Format(pattern, key));
}

}  // namespace PVPServer
