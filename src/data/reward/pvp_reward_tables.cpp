/*
 * Fills the league, season and additional reward rows from table cells, finds the league that a
 * score belongs to, and draws a cube by weight. Both lookups by points go through LastReached,
 * which relies on thresholds that rise from row to row. When no threshold is met, one falls back
 * on the first row and the other on the bronze league number.
 */
#include "data/reward/pvp_reward_tables.h"

#include "net/define/social_enums.h"

namespace BattleServer {

using PVPServer::kYes;

void CRefPvpReward::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nRequireScore = _values["RequireScore"];
    m_nMaxScore = _values["MaxScore"];
    m_nDemotionScore = _values["DemotionScore"];
    m_nWinExp = _values["winExp"];
    m_nWinGold = _values["winGold"];
    m_nAdditionalCard = _values["additionalCard"];
    m_nSeasonRewardID = _values["SeasonRewardID"];
    m_nReset = _values["reset"];
    for (size_t i = 0; i < cubes.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        cubes[i] = {_values["provideItem" + number], _values["OpenTime" + number]};
        weights[i] = _values["Probability" + number];
        // Adds to the total, so a row object may be filled only once: a second fill would count
        // its weights twice and skew GetRewardItem.
        m_nSumProbability += weights[i];
    }
}

void CRefPvpSeasonReward::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nType1 = _values["Type1"];
    m_Type1 = _values["Type1"];
    m_nSeasonRewardID1 = _values["SeasonRewardID1"];
    m_nQuantity1 = _values["Quantity1"];
    m_nType2 = _values["Type2"];
    m_Type2 = _values["Type2"];
    m_nSeasonRewardID2 = _values["SeasonRewardID2"];
    m_nQuantity2 = _values["Quantity2"];
    m_nType3 = _values["Type3"];
    m_Type3 = _values["Type3"];
    m_nSeasonRewardID3 = _values["SeasonRewardID3"];
    m_nQuantity3 = _values["Quantity3"];
}

void CRefAdditionalReward::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_bType = _values["Type"].As<int>() == kYes;
    m_nRewardID = _values["RewardID"];
    m_nCount = _values["count"];
    m_nGoldQuantity = _values["goldQuantity"];
}

CPvpRewardInfo CRefPvpReward::GetRewardItem() {
    int draw = m_Random.Next(m_nSumProbability);
    for (size_t i = 0; i < cubes.size(); ++i) {
        // With weights 10, 30 and 60, a draw of 35 falls to 25 and then to -5, which picks the
        // second cube. A weight of 0 can't turn the draw negative, so it is passed over.
        if ((draw -= weights[i]) < 0) return cubes[i];
    }
    return cubes[0];
}

}  // namespace BattleServer

namespace PVPServer {

using League = std::shared_ptr<BattleServer::CRefPvpReward>;

void CTablePVPReward::Clear() {
    RowTable::Clear();
    BRONZE_REWARD = nullptr;
}

League CTablePVPReward::GetRewardByPvpPoint(int nPvpPoint) const {
    const League reached = LastReached(nPvpPoint, true);
    return reached || rows_.empty() ? reached : rows_.begin()->second;
}

League CTablePVPReward::GetRewardByLeague(int league) const {
    return rows_.empty() ? nullptr : rows_.Get(league, rows_.begin()->second);
}

int CTablePVPReward::GetLeagueByPvpPoint(int nPvpPoint, bool IsRequireScore) const {
    const League reached = LastReached(nPvpPoint, IsRequireScore);
    return reached ? reached->m_nRefID : ToInt(NetDefine::LEAGUE_TYPE::BRONZE);
}

void CTablePVPReward::OnRowAdded(const League& row) {
    if (row->m_nRefID == NetDefine::LEAGUE_TYPE::BRONZE) BRONZE_REWARD = row;
}

// With thresholds of 0 and 100 going up, and 0 and 80 going down, 90 points give the first row
// going up but the second going down. Null when even the first row is out of reach.
League CTablePVPReward::LastReached(int points, bool going_up) const {
    League reached;
    for (const auto& [id, row] : rows_) {
        if ((going_up ? row->m_nRequireScore : row->m_nDemotionScore) > points) break;
        reached = row;
    }
    return reached;
}

}  // namespace PVPServer
