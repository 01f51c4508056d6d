// The upgrades that a Queen can buy in battle, one grade after the other.
#pragma once

#include <map>

#include "battle/types.h"
#include "data/progression/queen_upgrade_table.h"

namespace BattleServer {

class CQueenUpgradeGrade {
public:
    using Rows = core::OrderedMap<int, std::shared_ptr<CRefQueenUpgrade>>;

    bool Insert(uint8_t bGrade, const std::shared_ptr<CRefQueenUpgrade>& RefQueenUpgrade);
    const Rows& dicQueenUpgradeGrade() const { return m_dicQueenUpgradeGrade; }

    uint8_t m_bGrade = 0;
    /// The price before the card's discount.
    int16_t m_sTotUseCost = 0;

private:
    Rows m_dicQueenUpgradeGrade;
};

class CQueenUpgrade {
public:
    void Create(int nQueenRefID);

    uint8_t GetCurGrade() const { return m_bCurGrade; }
    void SetNextGrade() { ++m_bCurGrade; }
    /// The grade to buy next, or null after the last.
    const CQueenUpgradeGrade* GetQueenUpgradeGrade() const;
    /// 32767 after the last grade.
    int16_t GetNextCost(const PVPServer::CCard& card) const;

private:
    std::map<int, CQueenUpgradeGrade> m_dicQueenUpgradeGrade;
    uint8_t m_bCurGrade = 0;
};

}  // namespace BattleServer
