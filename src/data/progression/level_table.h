// The level curves of players and clans.
#pragma once

#include "data/table/table_loader.h"

namespace BattleServer {

struct CRefLvExp {
    void SetRawData(const PVPServer::TableRow& _values);

    int16_t m_sLevel = 0;
    /// The total experience at which the level starts and ends. The sheet gives only its span.
    int m_nBeforeExp = 0;
    int m_nExp = 0;
    /// The action-point cap, which is also what reaching the level grants.
    int m_nEnergy = 0;
    /// Added to the Queen's HP.
    int m_nHealth = 0;
    /// The battle-chat entry that the level unlocks, or 0.
    int m_nBattleChat = 0;
};

struct CRefClanLvExp {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nLevel = 0;
    int m_nExp = 0;
};

}  // namespace BattleServer

namespace PVPServer {

class CTableLvExp : public RowTable<BattleServer::CRefLvExp, &BattleServer::CRefLvExp::m_sLevel> {
public:
    using Level = std::shared_ptr<BattleServer::CRefLvExp>;

    CTableLvExp() : RowTable("LvExp", "true == dicLvExp.ContainsKey( refData.m_sLevel )") {}
    void Clear() override;
    const Rows& dicLvExp() const { return rows_; }

    // A level that the table lacks gives -1. `nNextSizeExp` is the level's span.
    int ExpByLevel(int16_t sLevel) const;
    void ExpByLevel(int16_t sLevel, int& nBeforeExp, int& nNextSizeExp) const;
    int EnergyByLevel(int16_t sLevel) const;

    // Experience beyond the last level gives that level, with a span of 0. An empty table gives
    // null or 0.
    Level RefByExp(int nExp) const;
    int16_t LevelByExp(int nExp) const;
    void LevelByExp(int nExp, int16_t& sLevel, int& nBeforeExp, int& nNextSizeExp) const;
    int AddHPByExp(int nExp) const;

    /// The action points for rising from one level to another; 0 when a level between is missing.
    int GetGainAP(int _beginLv, int _endLv) const;
    std::vector<Level> GetBattleChatAll() const { return GetBattleChatEnable(INT16_MAX); }
    std::vector<Level> GetBattleChatEnable(int16_t sLevel) const;

    /// The last level.
    Level m_refMaxExpData;

private:
    void OnRowAdded(const Level& level) override;
    Level LevelHolding(int exp) const;
};

class CTableClanLvExp
    : public RowTable<BattleServer::CRefClanLvExp, &BattleServer::CRefClanLvExp::m_nLevel> {
public:
    CTableClanLvExp() : RowTable("Sheet1", " m_dicClanLvExp.ContainsKey == true ") {}
    void Clear() override;
    const Rows& dicClanLvExp() const { return rows_; }

    /// The last level.
    std::shared_ptr<BattleServer::CRefClanLvExp> m_refMaxExpData;

private:
    void OnRowAdded(const std::shared_ptr<BattleServer::CRefClanLvExp>& level) override {
        m_refMaxExpData = level;
    }
};

}  // namespace PVPServer
