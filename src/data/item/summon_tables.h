// The card pools that cubes open into, and each card's weight. Drawing is the server's.
#pragma once

#include "data/table/table_loader.h"
#include "net/define/economy_enums.h"

namespace BattleServer {

/// One card of one pool.
struct CRefSummon {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nType = 0;
    int m_nRefUnitID = 0;
    int m_nGrade = 0;
    /// The id of the row that gives its weight.
    int m_nProbability = 0;
    /// 0 until the table is linked.
    float m_fProbability = 0;
};

struct CRefSummonProbability {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    float m_fProbability = 0;
};

struct CRefSummonCost {
    enum class OPEN_COND { DEFAULT = 1, STAGE_CLEAR = 2 };

    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nNameIndex = 0;
    bool m_bPurchase = false;
    NetDefine::MONEY_KIND m_MoneyType{};
    int m_nCount = 0;
    int m_nCost = 0;
    OPEN_COND m_OpenCond = OPEN_COND::DEFAULT;
    int m_nStageNo = 0;
    int m_nFixCount = 0;
};

}  // namespace BattleServer

namespace PVPServer {

struct CSummonType {
    int m_nType = 0;
    float m_fTotalProbability = 0;
    std::shared_ptr<BattleServer::CRefSummonCost> m_SummonCost;
    std::vector<std::shared_ptr<BattleServer::CRefSummon>> m_listSummon;
};

class CTableSummonProbability : public RowTable<BattleServer::CRefSummonProbability> {
public:
    CTableSummonProbability()
        : RowTable("SummonProbability", "true == m_dicSummonProbability.ContainsKey") {}
    const Rows& dicSummonProbability() const { return rows_; }
    /// 0 for an unknown id.
    float GetProbability(int nRefID) const;
};

class CTableSummon : public CTableLoader {
public:
    using Pools = core::OrderedMap<int, std::shared_ptr<CSummonType>>;

    explicit CTableSummon(const char* sheet = "Summon") : sheet_(sheet) {}

    void LoadFile(const std::string& strFileName);
    void Clear();
    /// Fills in the weights, once, and offers every pool to the shop.
    void MakeTablePointer();

    const Pools& dicSummonAll() const { return m_dicSummonAll; }
    const Pools& dicSummonShop() const { return m_dicSummonShop; }
    std::shared_ptr<CSummonType> GetSummomAll(int nRefID) const {
        return m_dicSummonAll.Get(nRefID);
    }
    std::shared_ptr<CSummonType> GetSummomShop(int nRefID) const {
        return m_dicSummonShop.Get(nRefID);
    }

private:
    void parse_record_row(const TableRow& dicData, const std::string& strSheet) override;

    const char* sheet_;
    Pools m_dicSummonAll;
    Pools m_dicSummonShop;
};

/// The pools of guaranteed cards.
class CTableSummonFix : public CTableSummon {
public:
    CTableSummonFix() : CTableSummon("Fix") {}
};

}  // namespace PVPServer
