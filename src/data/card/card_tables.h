// The four card tables and their union. They are linked once, after every text has been read.
#pragma once

#include "data/card/card_rows.h"
#include "net/common/ex_check.h"

namespace PVPServer {

/// A table of one kind of card.
template <typename Row, NetDefine::CARD_TYPE Type>
class CardTable : public ReferencedTable<Row> {
protected:
    using ReferencedTable<Row>::ReferencedTable;

    void OnRowAdded(const std::shared_ptr<Row>& row) override { row->m_CardType = Type; }
};

class CTableAbility : public CardTable<BattleServer::CRefAbility, NetDefine::CARD_TYPE::ABILITY> {
public:
    CTableAbility();
    const Rows& dicAbility() const { return rows_; }
};

// In each `MakeTablePointer`, a null table stands for the process-wide one.

class CTableUnit : public CardTable<BattleServer::CRefUnit, NetDefine::CARD_TYPE::UNIT> {
public:
    CTableUnit();
    const Rows& dicUnit() const { return rows_; }
    bool IsExist(int nRefID) const { return rows_.Contains(nRefID); }
    void MakeTablePointer(const CTableProjectile* projectile = nullptr,
                          const CTableAbility* ability = nullptr);
};

class CTableQueen : public CardTable<BattleServer::CRefQueen, NetDefine::CARD_TYPE::QUEEN> {
public:
    CTableQueen();
    const Rows& dicQueen() const { return rows_; }
    void Clear() override;
    void MakeTablePointer(const CTableProjectile* projectile = nullptr);

    std::shared_ptr<BattleServer::CRefQueen> m_refDefaultQueen;

private:
    void OnRowAdded(const std::shared_ptr<BattleServer::CRefQueen>& row) override;
};

class CTableSkill : public CardTable<BattleServer::CRefSkill, NetDefine::CARD_TYPE::SKILL> {
public:
    CTableSkill();
    const Rows& dicSkill() const { return rows_; }
    void MakeTablePointer(const CTableProjectile* projectile = nullptr);
};

class CTableCardEx : public RowTable<BattleServer::CRefCardEx> {
public:
    CTableCardEx() : RowTable("Unit", "true == dicCardEx.ContainsKey") {}
    const Rows& dicCardEx() const { return rows_; }
};

class CTableCardSpecial : public RowTable<BattleServer::CRefCardSpecial> {
public:
    CTableCardSpecial() : RowTable("Unit", "true == dicCardSpecial.ContainsKey") {}
    const Rows& dicCardSpecial() const { return rows_; }
    /// Unlike the other tables it keeps the rows it has.
    void LoadFile(const std::string& strFileName) { CTableLoader::LoadFile(strFileName, "Unit"); }
};

/// Every unit, skill, Queen and ability, in that order.
class CTableCard {
public:
    using Rows = core::OrderedMap<int, std::shared_ptr<BattleServer::CRefCard>>;

    /// Throws when two tables share an id.
    void UnionFile();
    void Clear() { *this = {}; }

    std::shared_ptr<BattleServer::CRefCard> GetRefCard(int nRefID) const {
        return m_dicCard.Get(nRefID);
    }
    const Rows& dicCard() const { return m_dicCard; }

    /// The first unit, whose picture a new player has.
    int DEFAULT_PROFILED_ID = 0;

private:
    Rows m_dicCard;
};

}  // namespace PVPServer
