/*
 * Builds the campaign from its tables: stages grouped by sheet, and chapters that each point to
 * one sheet. Rows are parsed first and hold only ids and names; the MakeTablePointer calls then
 * turn those into pointers to rewards, maps and sheets. Lookups by chapter and the random PvP
 * stage depend on that second step and give null before it.
 */
#include "data/stage/stage_table.h"

#include <algorithm>

#include "core/text.h"
#include "net/common/ex_check.h"

namespace {

constexpr int kPvpStage = 250101;
constexpr std::string_view kMapsUnfitForPvp[] = {"Stage_00", "Stage_05", "Stage_10"};

template <typename Row>
std::shared_ptr<Row> RowAfter(const core::OrderedMap<int, std::shared_ptr<Row>>& rows, int id) {
    // The order of the map decides, not the size of the id: when 105 is stored after 101, it
    // follows 101. The increment runs only once the id is found, and the last row has no
    // successor.
    auto entry = std::ranges::find_if(rows, [&](const auto& row) { return row.first == id; });
    return entry == rows.end() || ++entry == rows.end() ? nullptr : entry->second;
}

template <typename Row>
std::shared_ptr<Row> RandomRow(const std::vector<std::shared_ptr<Row>>& rows) {
    return rows.empty() ? nullptr : rows[core::Random::Shared().Next(core::Count(rows))];
}

}  // namespace

namespace BattleServer {

void CRefStage::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nNameID = _values["nameID"];
    m_nClearType = _values["clearCond"].Part(0);
    m_nClearValue = _values["clearCond"].Part(1);
    const auto codes = _values["starCond"].Parts();
    // Has to come before the copy, which would write past the array with a fourth code. Fewer than
    // three leave the remaining codes at 0.
    if (codes.size() > m_arStarTypes.size()) _values["starCond"].Fail("has more than three parts");
    std::copy(codes.begin(), codes.end(), m_arStarTypes.begin());
    // "3|1001##2|5" becomes "3", "1001,2" and "5", one value for each star code.
    m_arStarValues = core::Split(core::Replace(_values["starValue"].Text(), "##", ","), "|");
    m_strAiID = _values["aiID"].Text();
    m_strMapName = _values["mapName"].Text();
    m_nCost = _values["cost"];
    // The column is optional, and without it the id stays 0.
    if (_values.Has("RewardID")) m_nRewardID = _values["RewardID"];
}

void CRefStageS::SetRawData(const std::string& strSheet, const PVPServer::TableRow& _values) {
    m_strSheet = strSheet;
    auto stage = std::make_shared<CRefStage>();
    stage->SetRawData(_values);
    // Ids have to be unique within a sheet only, as each sheet has its own map.
    if (!m_dicStage.TryAdd(stage->m_nRefID, stage)) {
        PVPServer::FailDuplicateKey("true == m_dicStage.ContainsKey( refData.m_nRefID )",
                                    stage->m_nRefID);
    }
}

// Run this after the reward and map tables are loaded, and again when they are reloaded, since a
// stage holds on to the row it was linked to.
void CRefStageS::MakeTablePointer() {
    for (const auto& [id, stage] : m_dicStage) {
        stage->m_refPveReward =
            CSingleton<PVPServer::CTablePVEReward>::Instance().Find(stage->m_nRewardID);
        stage->m_refMap =
            CSingleton<PVPServer::CTableMap>::Instance().GetRefMap(stage->m_strMapName);
    }
}

std::shared_ptr<CRefStage> CRefStageS::First() const {
    return m_dicStage.empty() ? nullptr : m_dicStage.begin()->second;
}

std::shared_ptr<CRefStage> CRefStageS::Next(int nStage) const {
    return RowAfter(m_dicStage, nStage);
}

std::shared_ptr<CRefStage> CRefStageS::GetRandomStage() const {
    return RandomRow(m_dicStage.Values());
}

std::shared_ptr<CRefStage> CRefStageS::GetPvpStage() const { return Find(kPvpStage); }

void CRefChapter::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_strSheetID = _values["sheetID"].Text();
    m_strAiName = _values["aiName"].Text();
}

}  // namespace BattleServer

namespace PVPServer {

using namespace BattleServer;

void CTablePVEStage::LoadFile(const std::string& strFileName) {
    Clear();
    CTableLoader::LoadFile(strFileName, "All");
}

void CTablePVEStage::MakeTablePointer() {
    for (const auto& [name, sheet] : m_dicStageS) sheet->MakeTablePointer();
}

void CTablePVEStage::parse_record_row(const TableRow& dicData, const std::string& strSheet) {
    // The first row of a sheet creates a null entry here, which the next line fills through the
    // reference.
    std::shared_ptr<CRefStageS>& sheet = m_dicStageS[strSheet];
    if (!sheet) sheet = std::make_shared<CRefStageS>();
    sheet->SetRawData(strSheet, dicData);
}

void CTablePVEChapter::Clear() {
    RowTable::Clear();
    // The list shares ownership of its stages and would otherwise keep them alive and on offer
    // after the rows are gone.
    m_listPvpStage.clear();
}

void CTablePVEChapter::MakeTablePointer(const CTablePVEStage* PVEStage) {
    if (!PVEStage) PVEStage = &CSingleton<CTablePVEStage>::Instance();
    for (const auto& [id, chapter] : rows_) {
        chapter->m_refStageS = PVEStage->GetStageS(chapter->m_strSheetID);
        CommonSvr::CExCheck::AssertXA(chapter->m_refStageS != nullptr, "null == m_refStageS");
    }
    // Emptied first, so that linking again doesn't list a stage twice and double its chance.
    m_listPvpStage.clear();
    // Goes through the sheets, not the chapters, so a stage counts even if no chapter uses its
    // sheet. The test is on the map's name, so the stages needn't be linked yet.
    for (const auto& [name, sheet] : PVEStage->m_dicStageS) {
        for (const auto& [id, stage] : sheet->m_dicStage) {
            if (std::ranges::count(kMapsUnfitForPvp, stage->m_strMapName) == 0)
                m_listPvpStage.push_back(stage);
        }
    }
}

std::shared_ptr<CRefChapter> CTablePVEChapter::Next(int nChapter) const {
    return RowAfter(rows_, nChapter);
}

std::shared_ptr<CRefChapter> CTablePVEChapter::GetRandomChapter() const {
    return RandomRow(rows_.Values());
}

std::shared_ptr<CRefStage> CTablePVEChapter::FindStage(int nRefChapter, int nRefStage) const {
    const auto chapter = Find(nRefChapter);
    // A chapter that exists but has no linked sheet gives null, just like an unknown one.
    return chapter && chapter->m_refStageS ? chapter->m_refStageS->Find(nRefStage) : nullptr;
}

std::shared_ptr<CRefStage> CTablePVEChapter::GetPvpRandomStage() const {
    return RandomRow(m_listPvpStage);
}

std::shared_ptr<CTablePVEAI> CTablePVEChapter::GetTableAI(int nChapter, int nStage) const {
    const auto stage = FindStage(nChapter, nStage);
    return stage ? stage->m_TablePVEAI : nullptr;
}

}  // namespace PVPServer
