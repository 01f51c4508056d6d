/*
 * Keeps six sums in the order of kCells, the attack on each layer first and then the defence.
 * Units are merged in cell by cell, and the best attack or the worst defence is read back as a
 * type. Types without a cell read as 0 and ignore writes.
 */
#include "battle/ai/balance_table.h"

#include <algorithm>

namespace BattleServer {
namespace {

/// Past the last cell for a type that names none.
size_t CellOf(CBalanceTable::Type type) {
    return static_cast<size_t>(std::ranges::find(CBalanceTable::kCells, type) -
                               CBalanceTable::kCells.begin());
}

}  // namespace

CBalanceTable::Type CBalanceTable::Counterpart(Type type) {
    // ATT_AIR is cell 1 and gives (1 + 3) % 6 = 4, DEF_AIR; from there (4 + 3) % 6 = 1 leads back.
    return kCells[(CellOf(type) + kLayers) % kCells.size()];
}

void CBalanceTable::Merge(const CRefUnit& _target) {
    for (size_t layer = 0; layer < kLayers; ++layer) {
        balanceData[layer] += _target.m_AIAPs[layer];
        balanceData[kLayers + layer] += _target.m_AIDPs[layer];
    }
}

void CBalanceTable::MergeTo(CBalanceTable& _target) const {
    for (const Type type : kCells) _target.Add(type, Get(type));
}

int CBalanceTable::DiffBetween(const CBalanceTable& _lhs, const CBalanceTable& _rhs) {
    int sum = 0;
    for (size_t cell = 0; cell < kCells.size(); ++cell) {
        // Both sides are read before the cell is written, so either may be this table.
        balanceData[cell] = _lhs.balanceData[cell] - _rhs.balanceData[cell];
        sum += balanceData[cell];
    }
    return sum;
}

CBalanceTable::Type CBalanceTable::GetStrongType() const {
    size_t best = 0;
    for (size_t cell = 1; cell < kLayers; ++cell) {
        // A negative attack never displaces an earlier layer, so three negative ones give
        // ATT_GROUND, while 4, 4, 2 gives ATT_AIR.
        if (balanceData[cell] >= std::max(balanceData[best], 0)) best = cell;
    }
    return kCells[best];
}

CBalanceTable::Type CBalanceTable::GetWeakType() const {
    return kCells[std::min_element(balanceData.begin() + kLayers, balanceData.end()) -
                  balanceData.begin()];
}

int CBalanceTable::Get(Type _type) const {
    const size_t cell = CellOf(_type);
    return cell < kCells.size() ? balanceData[cell] : 0;
}

void CBalanceTable::Set(Type _type, int _value) {
    if (const size_t cell = CellOf(_type); cell < kCells.size()) balanceData[cell] = _value;
}

}  // namespace BattleServer
