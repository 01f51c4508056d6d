// The words that a nickname may not contain, as a server lists them.
#pragma once

#include "data/table/table_loader.h"

namespace PVPServer {

class CTableProhibitedWords : public CTableLoader {
public:
    /// The words in Latin letters, then those in Hangul.
    void LoadFile(const std::string& strFileName) {
        Clear();
        CTableLoader::LoadFile(strFileName, "영문_닉네임금칙어");
        CTableLoader::LoadFile(strFileName, "국문_닉네임금칙어");
    }
    void Clear() { m_ProhibitedWords.clear(); }
    const std::vector<std::string>& ProhibitedWords() const { return m_ProhibitedWords; }

private:
    void parse_record_row(const TableRow& dicData, const std::string&) override {
        m_ProhibitedWords.push_back(dicData["text"].Text());
    }

    std::vector<std::string> m_ProhibitedWords;
};

}  // namespace PVPServer
