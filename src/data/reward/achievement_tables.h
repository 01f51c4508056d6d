// Achievements, attendance rewards and friends' presents. Only a server loads these tables.
#pragma once

#include "data/table/table_loader.h"
#include "net/define/economy_enums.h"
#include "net/define/social_enums.h"

namespace BattleServer {

/// The columns of a mission: what it counts, what it gives and when it starts again.
struct MissionRow {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_AchieveTypeNum = 0;
    NetDefine::ACHIEVE_TYPE m_AchieveType{};
    int m_MissionTypeNum = 0;
    NetDefine::ACHIEVE_MISSION_TYPE m_MissionType{};
    int m_nMissionCount = 0;
    int m_nRewardType = 0;
    int m_nRefItemID = 0;
    int m_nItemCount = 0;
    int m_bResetType = 0;
    int m_bResetStipulation = 0;
};

struct CRefAchieve : MissionRow {
    void SetRawData(const PVPServer::TableRow& _values);

    /// The achievement before it in its chain, or 0.
    int m_nPresendingCondition = 0;
    int m_nClearStipulation = 0;
    NetDefine::ITEM_BASE m_RewardType{};
    int m_nNextAchieve = 0;
    int m_nAchieveGrade = 0;
    int m_nExpireTime = 0;
    /// Weak, because a table may close a chain into a ring.
    std::weak_ptr<CRefAchieve> m_RefNextAchieve;
};

/// The reward for a whole day's or week's achievements.
struct CRefAchieveComplete : MissionRow {
    void SetRawData(const PVPServer::TableRow& _values);

    NetDefine::REWARD_GOODS_TYPE m_RewardType{};
};

struct CRefAttendance {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nRefItemID = 0;
    int m_nQuantity = 0;
};

struct CRefFriendPresent {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nType = 0;
    int m_ItemType = 0;
    int m_nProvideItem = 0;
    int m_nProvideQuantity = 0;
    int m_nProbability = 0;
};

}  // namespace BattleServer

namespace PVPServer {

class CTableAchieve : public RowTable<BattleServer::CRefAchieve> {
public:
    CTableAchieve() : RowTable("Achieve", "true == m_dicAchieve.ContainsKey") {}
    const Rows& dicAchieve() const { return rows_; }
    /// It links at once.
    void LoadFile(const std::string& strFileName);
    void LinkFollowUps();

    /// The one that clearing that stage completes, or null.
    std::shared_ptr<BattleServer::CRefAchieve> GetContinueAchieve(int nStage) const;
};

class CTableAchieveComplete : public RowTable<BattleServer::CRefAchieveComplete> {
public:
    CTableAchieveComplete()
        : RowTable("AchieveComplete", "true == m_dicAchieveComplete.ContainsKey") {}
    const Rows& dicAchieveComplete() const { return rows_; }
};

class CTableAttendance : public RowTable<BattleServer::CRefAttendance> {
public:
    CTableAttendance() : RowTable("Reward", "true == m_dicAttendance.ContainsKey") {}
    const Rows& dicAttendance() const { return rows_; }
};

/// It keeps only the presents that have a chance.
class CTableFriendPresent : public CTableLoader {
public:
    using Presents = std::vector<std::shared_ptr<BattleServer::CRefFriendPresent>>;

    void LoadFile(const std::string& strFileName);
    void Clear() { m_listFriendPresent.clear(); }
    const Presents& listFriendPresent() const { return m_listFriendPresent; }

private:
    void parse_record_row(const TableRow& dicData, const std::string& strSheet) override;

    Presents m_listFriendPresent;
};

}  // namespace PVPServer
