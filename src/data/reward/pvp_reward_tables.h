// The leagues with what a win and a season in each pay. Only a server loads these tables.
#pragma once

#include <array>

#include "core/random.h"
#include "data/table/table_loader.h"
#include "net/define/economy_enums.h"

namespace BattleServer {

struct CPvpRewardInfo {
    int RewardItemID = 0;
    /// Minutes.
    int OpenWaitTime = 0;
};

/// Its id is the league.
struct CRefPvpReward {
    void SetRawData(const PVPServer::TableRow& _values);
    /// One of the cubes, by weight; the first when all weights are 0.
    CPvpRewardInfo GetRewardItem();
    CPvpRewardInfo GetRewardItem3() const { return cubes[2]; }

    int m_nRefID = 0;
    /// The points that reach the league, its most, and the least that stay in it.
    int m_nRequireScore = 0;
    int m_nMaxScore = 0;
    int m_nDemotionScore = 0;
    int m_nWinExp = 0;
    int m_nWinGold = 0;
    int m_nAdditionalCard = 0;
    int m_nSeasonRewardID = 0;
    int m_nReset = 0;
    /// The columns ending in 1 to 5.
    std::array<CPvpRewardInfo, 5> cubes;
    std::array<int, 5> weights{};
    int m_nSumProbability = 0;
    core::Random m_Random;
};

struct CRefPvpSeasonReward {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nType1 = 0;
    NetDefine::POST_GOODS_TYPE m_Type1{};
    int m_nSeasonRewardID1 = 0;
    int m_nQuantity1 = 0;
    int m_nType2 = 0;
    NetDefine::POST_GOODS_TYPE m_Type2{};
    int m_nSeasonRewardID2 = 0;
    int m_nQuantity2 = 0;
    int m_nType3 = 0;
    NetDefine::POST_GOODS_TYPE m_Type3{};
    int m_nSeasonRewardID3 = 0;
    int m_nQuantity3 = 0;
};

struct CRefAdditionalReward {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    bool m_bType = false;
    int m_nRewardID = 0;
    int m_nCount = 0;
    int m_nGoldQuantity = 0;
};

}  // namespace BattleServer

namespace PVPServer {

/// Its rows are in league order.
class CTablePVPReward : public RowTable<BattleServer::CRefPvpReward> {
public:
    CTablePVPReward()
        : RowTable("Reward", "true == m_dicPvpReward.ContainsKey( refData.m_nRefID )") {}
    const Rows& dicPvpReward() const { return rows_; }
    void Clear() override;

    // These fall back on the first league, and give null only for an empty table.
    std::shared_ptr<BattleServer::CRefPvpReward> GetRewardByPvpPoint(int nPvpPoint) const;
    std::shared_ptr<BattleServer::CRefPvpReward> GetRewardByLeague(int League) const;
    /// By the thresholds on the way up, or else by those on the way down. At least 1.
    int GetLeagueByPvpPoint(int nPvpPoint, bool IsRequireScore) const;

    std::shared_ptr<BattleServer::CRefPvpReward> BRONZE_REWARD;

private:
    void OnRowAdded(const std::shared_ptr<BattleServer::CRefPvpReward>& row) override;
    std::shared_ptr<BattleServer::CRefPvpReward> LastReached(int points, bool going_up) const;
};

class CTablePVPSeasonReward : public RowTable<BattleServer::CRefPvpSeasonReward> {
public:
    CTablePVPSeasonReward()
        : RowTable("SeasonReward", "true == m_dicPvpSeasonReward.ContainsKey( refData.m_nRefID )") {
    }
    const Rows& dicPvpSeasonReward() const { return rows_; }
};

class CTableAdditionalReward : public RowTable<BattleServer::CRefAdditionalReward> {
public:
    CTableAdditionalReward() : RowTable("Sheet1", "true == m_dicAdditionalReward.ContainsKey") {}
    const Rows& dicAdditionalReward() const { return rows_; }

    /// It outlasts `Clear`.
    std::shared_ptr<BattleServer::CRefAdditionalReward> m_RefLastAdditionalReward;

private:
    void OnRowAdded(const std::shared_ptr<BattleServer::CRefAdditionalReward>& row) override {
        m_RefLastAdditionalReward = row;
    }
};

}  // namespace PVPServer
