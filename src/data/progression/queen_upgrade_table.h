// The upgrades that each Queen can buy in battle, and what they add.
#pragma once

#include "data/table/table_loader.h"
#include "net/define/battle_enums.h"

namespace BattleServer {

struct CRefQueenUpgradeType {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    NetDefine::QUEEN_UPGRADE_TYPE m_UpgradeType{};
    float m_fValue = 0;
    float m_fDuration = 0;
};

/// The rows that share a Queen and a grade are bought together.
struct CRefQueenUpgrade {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nTypeRefID = 0;
    int16_t m_sUseCost = 0;
    int m_nQueenRefID = 0;
    uint8_t m_bGrade = 0;
    /// Null until linked, and when the type table lacks it. Such a row counts for nothing.
    std::shared_ptr<CRefQueenUpgradeType> m_RefQueenUpgradeType;
};

}  // namespace BattleServer

namespace PVPServer {

class CTableQueenUpgradeType : public RowTable<BattleServer::CRefQueenUpgradeType> {
public:
    CTableQueenUpgradeType() : RowTable("Type", "true == m_dicQueenUpgradeType.ContainsKey") {}
    const Rows& dicQueenUpgradeType() const { return rows_; }
};

class CTableQueenUpgrade : public RowTable<BattleServer::CRefQueenUpgrade> {
public:
    CTableQueenUpgrade() : RowTable("Upgrade", "true == m_dicQueenUpgrade.ContainsKey") {}

    /// A null table stands for the process-wide one.
    void MakeTablePointer(const CTableQueenUpgradeType* QueenUpgradeType = nullptr);

    const Rows& dicQueenUpgrade() const { return rows_; }
    /// The price of one grade, or -1 when the Queen has no such grade.
    int16_t GetUpgradeEnerygy(int nQueenRefID, uint8_t bGrade) const;
    /// What all of a Queen's grades add up to.
    float GetTotalValue(int nCardRefID, NetDefine::QUEEN_UPGRADE_TYPE UpgradType) const;
    float GetTotalMaxEnergy(int nCardRefID) const {
        return GetTotalValue(nCardRefID, NetDefine::QUEEN_UPGRADE_TYPE::MAX_ENERGY);
    }
    float GetTotalEnergyRegen(int nCardRefID) const {
        return GetTotalValue(nCardRefID, NetDefine::QUEEN_UPGRADE_TYPE::ENERGY_REGEN);
    }
};

}  // namespace PVPServer
