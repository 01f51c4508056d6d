// The challenges on offer, each with five steps of rewards.
#pragma once

#include "data/table/table_loader.h"
#include "net/define/economy_enums.h"
#include "net/define/stage_enums.h"

namespace BattleServer {

struct ChallengeRewardItem {
    NetDefine::ITEM_BASE m_RewardType{};
    int m_nRewardType = 0;
    int m_nProvideItem = 0;
    int m_nProvideQuantity = 0;
    /// The wins that earn it.
    int m_nProvideTime = 0;
};

struct CRefChallenge {
    void SetRawData(const PVPServer::TableRow& _values);

    /// `nWin` when a step has exactly that many wins, else 0.
    int GetProvideTime(int nWin) const;
    int GetLastProvideTime() const;
    /// The wins of the last step that `nWin` reaches, else 0.
    int GetNearProvideTime(int nWin) const;

    int m_nRefID = 0;
    int m_nNameIndex = 0;
    int m_nExplainIndex1 = 0;
    int m_nExplainIndex2 = 0;
    int m_nCost = 0;
    NetDefine::CHALLENGE_REQUIRE_WIN m_RequireWin{};
    int m_nChallengeType = 0;
    NetDefine::CHALLENGE_TYPE m_ChallengeType{};
    int m_nRequireWinCount = 0;
    /// The columns ending in 1 to 5, empty steps included.
    std::vector<ChallengeRewardItem> m_listProvideItem;
};

}  // namespace BattleServer

namespace PVPServer {

class CTableChallenge : public RowTable<BattleServer::CRefChallenge> {
public:
    CTableChallenge() : RowTable("All", "true == m_dicChallenge.ContainsKey( refData.m_nRefID )") {}
    const Rows& dicChallenge() const { return rows_; }
};

}  // namespace PVPServer
