/*
 * Turns the experience span of each level into running totals while rows arrive, then answers
 * lookups by level or by experience. Lookups by experience search for the range that holds the
 * value and fall back on the last row added. The rows must therefore come in ascending order of
 * level.
 */
#include "data/progression/level_table.h"

namespace BattleServer {

void CRefLvExp::SetRawData(const PVPServer::TableRow& _values) {
    m_sLevel = _values["level"];
    m_nExp = _values["exp"];
    m_nEnergy = _values["energy"];
    m_nHealth = _values["health"];
    m_nBattleChat = _values["OpenCondition"];
}

void CRefClanLvExp::SetRawData(const PVPServer::TableRow& _values) {
    m_nLevel = _values["level"];
    m_nExp = _values["exp"];
}

}  // namespace BattleServer

namespace PVPServer {

void CTableLvExp::Clear() {
    RowTable::Clear();
    // The pointer shares ownership, so without this reset the last level of the old table would
    // live on and still be given out.
    m_refMaxExpData = nullptr;
}

void CTableLvExp::OnRowAdded(const Level& level) {
    m_refMaxExpData = level;
    // The level below already holds its own total, so adding it makes this one cumulative. Spans
    // of 10 and 20 for levels 1 and 2 become 0 to 10 and 10 to 30. The first level finds nothing
    // below it and starts at 0.
    if (const Level below = Find(level->m_sLevel - 1)) {
        level->m_nBeforeExp = below->m_nExp;
        level->m_nExp += below->m_nExp;
    }
}

int CTableLvExp::ExpByLevel(int16_t sLevel) const {
    const Level level = Find(sLevel);
    return level ? level->m_nExp : -1;
}

void CTableLvExp::ExpByLevel(int16_t sLevel, int& nBeforeExp, int& nNextSizeExp) const {
    const Level level = Find(sLevel);
    nBeforeExp = level ? level->m_nBeforeExp : -1;
    nNextSizeExp = level ? level->m_nExp - level->m_nBeforeExp : -1;
}

int CTableLvExp::EnergyByLevel(int16_t sLevel) const {
    const Level level = Find(sLevel);
    return level ? level->m_nEnergy : -1;
}

CTableLvExp::Level CTableLvExp::LevelHolding(int exp) const {
    return FindFirst([&](const BattleServer::CRefLvExp& row) {
        // The end is exclusive: with ranges 0 to 10 and 10 to 30, an experience of 10 is already
        // level 2.
        return row.m_nBeforeExp <= exp && exp < row.m_nExp;
    });
}

CTableLvExp::Level CTableLvExp::RefByExp(int nExp) const {
    const Level level = LevelHolding(nExp);
    return level ? level : m_refMaxExpData;
}

int16_t CTableLvExp::LevelByExp(int nExp) const {
    const Level level = RefByExp(nExp);
    return level ? level->m_sLevel : int16_t{0};
}

void CTableLvExp::LevelByExp(int nExp, int16_t& sLevel, int& nBeforeExp, int& nNextSizeExp) const {
    const Level level = RefByExp(nExp);
    sLevel = LevelByExp(nExp);
    nBeforeExp = level ? level->m_nBeforeExp : 0;
    // Asking for the holding level again tells a real match from the fallback, whose span is
    // reported as 0. When it is found, `level` is that same row and cannot be null.
    nNextSizeExp = LevelHolding(nExp) ? level->m_nExp - level->m_nBeforeExp : 0;
}

int CTableLvExp::AddHPByExp(int nExp) const {
    const Level level = RefByExp(nExp);
    return level ? level->m_nHealth : 0;
}

int CTableLvExp::GetGainAP(int _beginLv, int _endLv) const {
    int gained = 0;
    // The starting level is left out and the final one counted: going from 3 to 5 adds the energy
    // of 5 and 4. Equal levels give 0.
    for (int reached = _endLv; reached > _beginLv; --reached) {
        const Level level = Find(reached);
        if (!level) return 0;
        gained += level->m_nEnergy;
    }
    return gained;
}

std::vector<CTableLvExp::Level> CTableLvExp::GetBattleChatEnable(int16_t sLevel) const {
    std::vector<Level> levels = rows_.Values();
    // This filters a separate list, so the table keeps its rows, though the entries are still
    // shared with it.
    std::erase_if(levels, [&](const Level& level) {
        return level->m_nBattleChat == 0 || level->m_sLevel > sLevel;
    });
    return levels;
}

void CTableClanLvExp::Clear() {
    RowTable::Clear();
    m_refMaxExpData = nullptr;
}

}  // namespace PVPServer
