// The chapters of the campaign and their stages, both in play order.
#pragma once

#include <array>

#include "data/stage/map.h"
#include "data/stage/reward_tables.h"

namespace PVPServer {
class CTablePVEAI;
}

namespace BattleServer {

struct CRefStage {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nNameID = 0;
    /// A `STAGE_CLEAR_CONDITION`, which decides the stage after `m_nClearValue` seconds.
    uint8_t m_nClearType = 0;
    uint16_t m_nClearValue = 0;
    /// `STAGE_STAR_CONDITION` codes, and what each is compared with: "N" or "card id,N".
    std::array<uint16_t, 3> m_arStarTypes{};
    std::vector<std::string> m_arStarValues;
    /// The sheet of the chapter's AI file that holds the red side's script.
    std::string m_strAiID;
    std::string m_strMapName;
    int m_nCost = 0;
    int m_nRewardID = 0;

    // Set when the tables are linked.
    std::shared_ptr<CRefMap> m_refMap;
    std::shared_ptr<CRefPveReward> m_refPveReward;
    std::shared_ptr<PVPServer::CTablePVEAI> m_TablePVEAI;
};

/// One chapter's sheet of stages. Every lookup gives null when it finds nothing.
struct CRefStageS {
    void SetRawData(const std::string& strSheet, const PVPServer::TableRow& _values);
    void MakeTablePointer();

    std::shared_ptr<CRefStage> Find(int nRefID) const { return m_dicStage.Get(nRefID); }
    std::shared_ptr<CRefStage> First() const;
    std::shared_ptr<CRefStage> Next(int nStage) const;
    std::shared_ptr<CRefStage> GetRandomStage() const;
    std::shared_ptr<CRefStage> GetPvpStage() const;

    std::string m_strSheet;
    core::OrderedMap<int, std::shared_ptr<CRefStage>> m_dicStage;
};

struct CRefChapter {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    std::string m_strSheetID;
    /// Part of the name of the file that holds its stages' scripts.
    std::string m_strAiName;
    /// Null until linked, and when the stage table lacks the sheet.
    std::shared_ptr<CRefStageS> m_refStageS;
};

}  // namespace BattleServer

namespace PVPServer {

class CTablePVEStage : public CTableLoader {
public:
    void LoadFile(const std::string& strFileName);
    void Clear() { m_dicStageS.Clear(); }
    /// Links each stage to its reward and its map, as far as those are loaded.
    void MakeTablePointer();

    std::shared_ptr<BattleServer::CRefStageS> GetStageS(const std::string& strSheet) const {
        return m_dicStageS.Get(strSheet);
    }

    core::OrderedMap<std::string, std::shared_ptr<BattleServer::CRefStageS>> m_dicStageS;

private:
    void parse_record_row(const TableRow& dicData, const std::string& strSheet) override;
};

/// Every lookup gives null when it finds nothing.
class CTablePVEChapter : public RowTable<BattleServer::CRefChapter> {
public:
    CTablePVEChapter() : RowTable("All", "true == m_dicChapter.ContainsKey( refData.m_nRefID )") {}

    void Clear() override;
    /// A null table stands for the process-wide one.
    void MakeTablePointer(const CTablePVEStage* PVEStage = nullptr);

    const Rows& dicChapter() const { return rows_; }
    std::shared_ptr<BattleServer::CRefChapter> Next(int nChapter) const;
    std::shared_ptr<BattleServer::CRefChapter> GetRandomChapter() const;
    std::shared_ptr<BattleServer::CRefStage> FindStage(int nRefChapter, int nRefStage) const;
    std::shared_ptr<BattleServer::CRefStage> GetPvpRandomStage() const;
    std::shared_ptr<CTablePVEAI> GetTableAI(int nChapter, int nStage) const;

private:
    std::vector<std::shared_ptr<BattleServer::CRefStage>> m_listPvpStage;
};

}  // namespace PVPServer
