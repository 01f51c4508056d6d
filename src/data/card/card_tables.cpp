/*
 * Links the rows of the card tables to the projectiles and abilities they name, then joins the
 * four tables into one map keyed by card id. While a table loads, `OnRowAdded` stamps its rows;
 * `MakeTablePointer` then turns names and ids into pointers. `UnionFile` reads the process-wide
 * tables, so all four must be loaded before it runs. The union holds the same row objects as the
 * tables, not copies.
 */
#include "data/card/card_tables.h"

namespace PVPServer {

using namespace BattleServer;
using CommonSvr::CExCheck::AssertXA;

namespace {

// A name the table lacks gets a new, empty projectile for that row alone, so users of a linked
// card test `IsEmpty` instead of null.
void LinkProjectiles(const auto& rows, const CTableProjectile* table) {
    if (!table) table = &CSingleton<CTableProjectile>::Instance();
    for (const auto& [id, card] : rows) {
        card->m_Projectile = table->GetRefPrjectile(card->m_strProjName);
        if (card->m_Projectile) continue;
        card->m_Projectile = std::make_shared<CRefProjectile>();
        card->m_Projectile->SetEmpty();
    }
}

}  // namespace

CTableAbility::CTableAbility()
    : CardTable("Ability", "true == m_dicAbility.ContainsKey",
                "false == m_dicAbility.TryGetValue( nRefID, out refAbility ) {0}") {}

CTableUnit::CTableUnit()
    : CardTable("Unit", "true == m_dicUnit.ContainsKey",
                "false == m_dicUnit.TryGetValue( nRefID, out refUnit ) {0}") {}

void CTableUnit::MakeTablePointer(const CTableProjectile* projectile,
                                  const CTableAbility* ability) {
    LinkProjectiles(rows_, projectile);
    if (!ability) ability = &CSingleton<CTableAbility>::Instance();
    for (const auto& [unit_id, unit] : rows_) {
        for (const int ability_id : unit->m_listAbility) {
            const auto row = ability->GetRefCard(ability_id);
            // An unknown ability is reported and left out of `m_dicAbility`, but its id stays in
            // `m_listAbility`.
            AssertXA(row != nullptr, "null != ra");
            // `m_dicAbility` is not cleared beforehand, so linking the same rows a second time
            // also ends in this error.
            if (row && !unit->m_dicAbility.TryAdd(ability_id, row)) {
                throw core::KeyError(
                    fmt::format("unit {} has ability {} twice", unit_id, ability_id));
            }
        }
    }
}

CTableQueen::CTableQueen()
    : CardTable("Queen", "true == m_dicQueen.ContainsKey",
                "false == m_dicQueen.TryGetValue( nRefID, out refQueen ) {0}") {}

// The default Queen goes too, or the next load would find the old one and trip the assertion in
// `OnRowAdded`.
void CTableQueen::Clear() {
    m_refDefaultQueen = nullptr;
    CardTable::Clear();
}

void CTableQueen::MakeTablePointer(const CTableProjectile* projectile) {
    LinkProjectiles(rows_, projectile);
}

void CTableQueen::OnRowAdded(const std::shared_ptr<CRefQueen>& row) {
    // The override replaces the base version, which sets the card type, so it has to be called
    // here.
    CardTable::OnRowAdded(row);
    if (!row->m_bDefault) return;
    AssertXA(!m_refDefaultQueen, "null != m_refDefaultQueen");
    m_refDefaultQueen = row;
}

CTableSkill::CTableSkill()
    : CardTable("Skill", "true == m_dicSkill.ContainsKey",
                "false == m_dicSkill.TryGetValue( nRefID, out refSkill ) {0}") {}

void CTableSkill::MakeTablePointer(const CTableProjectile* projectile) {
    LinkProjectiles(rows_, projectile);
}

void CTableCard::UnionFile() {
    // This also puts `DEFAULT_PROFILED_ID` back to 0, where it stays if there are no units.
    Clear();
    const auto& units = CSingleton<CTableUnit>::Instance().dicUnit();
    const auto& skills = CSingleton<CTableSkill>::Instance().dicSkill();
    const auto& queens = CSingleton<CTableQueen>::Instance().dicQueen();
    const auto& abilities = CSingleton<CTableAbility>::Instance().dicAbility();
    AssertXA(!units.empty() && !skills.empty() && !queens.empty() && !abilities.empty(),
             "UnionFile Count Fail");
    if (!units.empty()) DEFAULT_PROFILED_ID = units.begin()->first;

    const auto enter = [this](const auto& rows) {
        for (const auto& [id, row] : rows) {
            // Ids must be unique across all four tables: a skill with a unit's id fails here, with
            // the units already entered.
            if (!m_dicCard.TryAdd(id, row)) FailDuplicateKey("true == m_dicCard.ContainsKey", id);
        }
    };
    enter(units);
    enter(skills);
    enter(queens);
    enter(abilities);
}

}  // namespace PVPServer
