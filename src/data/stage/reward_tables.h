// What clearing a stage and collecting a chapter's stars pay. Only a server loads these tables.
#pragma once

#include "data/table/table_loader.h"
#include "net/define/economy_enums.h"

namespace BattleServer {

/// Stages drop no items, so the item columns have to be 0.
struct CRefPveReward {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nGold = 0;
    int m_nUnitID = 0;
    int m_nExp = 0;
    int m_nDropDayCount = 0;
    int m_nDropPer = 0;
    int m_nItemID1 = 0;
    int m_nItemDropPer1 = 0;
    int m_nItemID2 = 0;
    int m_nItemDropPer2 = 0;
    int m_nItemID3 = 0;
    int m_nItemDropPer3 = 0;
};

struct CRefPveStarReward {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nChapterID = 0;
    /// The stars needed.
    int8_t m_bNecessaryCondition = 0;
    NetDefine::REWARD_GOODS_TYPE m_RewardType{};
    int m_nRewardIndex = 0;
    int m_nSupplyNumber = 0;
};

}  // namespace BattleServer

namespace PVPServer {

class CTablePVEReward : public RowTable<BattleServer::CRefPveReward> {
public:
    CTablePVEReward()
        : RowTable("Reward", "true == m_dicPveReward.ContainsKey( refData.m_nRefID )") {}
    const Rows& dicPveReward() const { return rows_; }
};

class CTablePVEStarReward : public RowTable<BattleServer::CRefPveStarReward> {
public:
    CTablePVEStarReward()
        : RowTable("StarReward", "true == m_dicPveStarReward.ContainsKey( refData.m_nRefID )") {}
    const Rows& dicPveStarReward() const { return rows_; }
};

}  // namespace PVPServer
