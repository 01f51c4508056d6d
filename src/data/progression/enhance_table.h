// What each enhancement level of a card costs, and what it saves in battle.
#pragma once

#include "data/table/table_loader.h"

namespace BattleServer {

/// One level of all cards of one grade.
struct CRefEnhanceCost {
    void SetRawData(const PVPServer::TableRow& _values);
    float GetCalcCoolDown(float fRefCardUseCooldown) const {
        return fRefCardUseCooldown + m_fReduceCoolTime * fRefCardUseCooldown / -100;
    }
    /// An energy price less the discount, rounded towards zero: what a battle charges.
    int16_t GetCalcCost(int16_t price) const;

    int m_nRefID = 0;
    int16_t m_sGrade = 0;
    int16_t m_sEnhance = 0;
    int m_nNeedGold = 0;
    int16_t m_sNeedCardCount = 0;
    /// Percent off the energy cost, and off the cooldown.
    float m_fEffectEnergyRate = 0;
    float m_fReduceCoolTime = 0;
};

/// One level of one card.
struct CRefEnhance {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nRefCardID = 0;
    int16_t m_sEnhance = 0;
    int16_t m_sGrade = 0;
    /// Never null: it is all zero until linked, and when the cost table has no such level.
    std::shared_ptr<CRefEnhanceCost> m_refEnhanceCost = std::make_shared<CRefEnhanceCost>();
};

struct CRefEnhanceAwaken {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nRefCardID = 0;
    int m_nRequireEnhance = 0;
    int m_nNeedItem1 = 0;
    int m_nNeedItemCount1 = 0;
};

}  // namespace BattleServer

namespace PVPServer {

class CTableEnhanceCost : public RowTable<BattleServer::CRefEnhanceCost> {
public:
    CTableEnhanceCost() : RowTable("Cost", "true == dicEnhanceCost.ContainsKey") {}

    const Rows& dicEnhanceCost() const { return rows_; }
    std::shared_ptr<BattleServer::CRefEnhanceCost> GetRefEnhanceCost(int16_t sGrade,
                                                                     int16_t sEnhance) const;
    /// Like `Find`, but a missing row is logged.
    std::shared_ptr<BattleServer::CRefEnhanceCost> GetRefCard(int nRefID) const;
};

class CTableEnhance : public RowTable<BattleServer::CRefEnhance> {
public:
    CTableEnhance() : RowTable("Enhance", "true == m_dicEnhance.ContainsKey") {}

    /// It links at once, so the cost table has to be loaded first.
    void LoadFile(const std::string& strFileName);
    void MakeTablePointer();

    const Rows& dicEnhance() const { return rows_; }
    std::shared_ptr<BattleServer::CRefEnhance> GetRefCard(int nRefCardID, uint8_t bEnhance) const;
    /// Like `Find`, but a missing row is logged.
    std::shared_ptr<BattleServer::CRefEnhance> GetRefCard(int nRefID) const;
};

class CTableEnhanceAwaken : public RowTable<BattleServer::CRefEnhanceAwaken> {
public:
    CTableEnhanceAwaken() : RowTable("Enhance", "true == dicEnhanceAwaken.ContainsKey") {}
    const Rows& dicEnhanceAwaken() const { return rows_; }
};

}  // namespace PVPServer
