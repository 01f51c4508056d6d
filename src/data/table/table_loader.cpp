#include "data/table/table_loader.h"

#include "core/files.h"
#include "core/text.h"
#include "data/table/table_text.h"
#include "net/common/ex_check.h"

namespace PVPServer {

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
        const std::string_view header = records.front();
        if (header.substr(0, header.find(',')) == m_strTableName) parse_record(records);
    }
}

void CTableLoader::Parser_CardAll(std::string_view _buffer) {
    for (const auto& records : SplitSheets(_buffer)) parse_record(records);
}

void CTableLoader::parse_record(const std::vector<std::string>& _records) {
    const std::vector<std::string> columns = core::Split(_records.front(), ",");
    for (size_t number = 1; number < _records.size(); ++number) {
        const std::vector<std::string> fields = core::Split(_records[number], ",");
        if (fields.size() != columns.size()) continue;
        try {
            parse_record_row(TableRow(columns, fields), columns.front());
        } catch (const core::Error& error) {
            throw core::ParseError(
                fmt::format("sheet {}, row {}: {}", columns.front(), number, error.what()));
        }
    }
}

void FailDuplicateKey(std::string_view assertion, int key) {
    CommonSvr::CExCheck::AssertXA(false, assertion);
    throw core::KeyError(fmt::format("the id {} occurs twice", key));
}

void LogMissingRow(std::string_view pattern, int key) {
    CommonSvr::CExCheck::AssertXLog(false, core::Format(pattern, key));
}

}  // namespace PVPServer
