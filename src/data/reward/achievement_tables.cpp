/*
 * Reads missions, attendance rewards and friends' presents, and chains achievements to their
 * successors. The mission columns are read by a shared base, and each derived row then adds its
 * own. Achievements are linked only after the whole sheet is in, because a row may name a
 * successor that comes later.
 */
#include "data/reward/achievement_tables.h"

namespace BattleServer {

void MissionRow::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_AchieveTypeNum = _values["AchieveType"];
    // The same column is read twice, once as a plain number and once as the enum, so both forms
    // stay available.
    m_AchieveType = _values["AchieveType"];
    m_MissionTypeNum = _values["missionType"];
    m_MissionType = _values["missionType"];
    m_nMissionCount = _values["missionCount"];
    m_nRewardType = _values["RewardType"];
    m_nRefItemID = _values["refItemID"];
    m_nItemCount = _values["itemCount"];
    m_bResetType = _values["ResetType"];
    m_bResetStipulation = _values["ResetStipulation"];
}

void CRefAchieve::SetRawData(const PVPServer::TableRow& _values) {
    // The derived method hides the base one, so the shared columns are filled only through this
    // explicit call.
    MissionRow::SetRawData(_values);
    m_nPresendingCondition = _values["PresendingCondition"];
    m_nClearStipulation = _values["ClearStipulation"];
    m_RewardType = _values["RewardType"];
    m_nNextAchieve = _values["nextAchieve"];
    m_nAchieveGrade = _values["achieveGrade"];
    m_nExpireTime = _values["expireTime"];
}

void CRefAchieveComplete::SetRawData(const PVPServer::TableRow& _values) {
    MissionRow::SetRawData(_values);
    m_RewardType = _values["RewardType"];
}

void CRefAttendance::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nRefItemID = _values["refItemID"];
    m_nQuantity = _values["Quantity"];
}

void CRefFriendPresent::SetRawData(const PVPServer::TableRow& _values) {
    m_nType = _values["Type"];
    m_ItemType = _values["ItemType"];
    m_nProvideItem = _values["Provide_Item"];
    m_nProvideQuantity = _values["Provide_Quantity"];
    m_nProbability = _values["Probability"];
}

}  // namespace BattleServer

namespace PVPServer {

void CTableAchieve::LoadFile(const std::string& strFileName) {
    RowTable::LoadFile(strFileName);
    LinkFollowUps();
}

void CTableAchieve::LinkFollowUps() {
    for (const auto& [id, row] : rows_) {
        // An id of 0 ends the chain. The link does not own its target: the successor lives as long
        // as the table or another holder keeps it.
        if (row->m_nNextAchieve != 0) row->m_RefNextAchieve = Find(row->m_nNextAchieve);
    }
}

std::shared_ptr<BattleServer::CRefAchieve> CTableAchieve::GetContinueAchieve(int nStage) const {
    return FindFirst([&](const auto& row) {
        // The stage number is compared only for this type of achievement, and the first match in
        // table order is returned.
        return row.m_AchieveType == NetDefine::ACHIEVE_TYPE::CONTINUE &&
               row.m_nClearStipulation == nStage;
    });
}

void CTableFriendPresent::LoadFile(const std::string& strFileName) {
    // Parsing appends to the list, so loading again without this would repeat the presents.
    Clear();
    CTableLoader::LoadFile(strFileName, "FriendPresent");
}

void CTableFriendPresent::parse_record_row(const TableRow& dicData, const std::string&) {
    const auto present = ReadRow<BattleServer::CRefFriendPresent>(dicData);
    // Rows with a chance of 0 or less are dropped here, so readers of the list meet only positive
    // ones.
    if (present->m_nProbability > 0) m_listFriendPresent.push_back(present);
}

}  // namespace PVPServer
