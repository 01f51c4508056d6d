/*
 * Fills the stage and star reward rows from table cells, then checks the finished row with
 * AssertXA against the rewards that these tables may hold.
 */
#include "data/stage/reward_tables.h"

#include "net/common/ex_check.h"

namespace BattleServer {

using CommonSvr::CExCheck::AssertXA;

void CRefPveReward::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nGold = _values["gold"];
    m_nUnitID = _values["unitID"];
    m_nExp = _values["exp"];
    m_nDropDayCount = _values["dropDayCount"];
    m_nDropPer = _values["dropPer"];
    m_nItemID1 = _values["ItemID1"];
    m_nItemDropPer1 = _values["dropPer1"];
    m_nItemID2 = _values["ItemID2"];
    m_nItemDropPer2 = _values["dropPer2"];
    m_nItemID3 = _values["ItemID3"];
    m_nItemDropPer3 = _values["dropPer3"];

    // The item columns are still read, so that a value other than 0 is reported instead of passing
    // unnoticed. Each column has its own message, which tells which one is wrong.
    AssertXA(m_nItemID1 == 0, "CRefPveReward InvaildITem1");
    AssertXA(m_nItemID2 == 0, "CRefPveReward InvaildITem2");
    AssertXA(m_nItemID3 == 0, "CRefPveReward InvaildITem3");
    AssertXA(m_nItemDropPer1 == 0, "CRefPveReward m_nItemDropPer1");
    AssertXA(m_nItemDropPer2 == 0, "CRefPveReward m_nItemDropPer2");
    AssertXA(m_nItemDropPer3 == 0, "CRefPveReward m_nItemDropPer3");
}

void CRefPveStarReward::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nChapterID = _values["ChapterID"];
    m_bNecessaryCondition = _values["NecessaryCondition"];
    m_RewardType = _values["RewardType"];
    m_nRewardIndex = _values["RewardIndex"];
    m_nSupplyNumber = _values["SupplyNumber"];
    // The type has to be converted before this check. Stars may pay any type but ITEM, in keeping
    // with stages that drop no items.
    AssertXA(m_RewardType != NetDefine::REWARD_GOODS_TYPE::ITEM,
             "CRefPveStarReward Invalid  RewardType");
}

}  // namespace BattleServer
