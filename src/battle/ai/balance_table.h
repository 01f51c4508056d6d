// How strong a group of units is in attack and defence, on the ground, in the air and underground.
#pragma once

#include <array>

#include "data/card/card_rows.h"

namespace BattleServer {

class CBalanceTable {
public:
    /// The first six name a cell; the others only name pools of cards.
    enum class Type {
        ATT_GROUND = 10,
        ATT_AIR = 11,
        ATT_UNDER = 12,
        DEF_GROUND = 20,
        DEF_AIR = 21,
        DEF_UNDER = 22,
        ALL = 23,
        ATT_ALL = 24,
        DEF_ALL = 25
    };

    static constexpr size_t kLayers = 3;
    /// The type of each cell.
    static constexpr std::array<Type, 2 * kLayers> kCells{Type::ATT_GROUND, Type::ATT_AIR,
                                                          Type::ATT_UNDER,  Type::DEF_GROUND,
                                                          Type::DEF_AIR,    Type::DEF_UNDER};

    /// The defence type on an attack type's layer, and the other way round.
    static Type Counterpart(Type type);

    void Clear() { balanceData = {}; }
    void Merge(const CRefUnit& _target);
    void MergeTo(CBalanceTable& _target) const;
    void CopyTo(CBalanceTable& _target) const { _target = *this; }
    /// Becomes the difference of the two, and returns the sum of its cells.
    int DiffBetween(const CBalanceTable& _lhs, const CBalanceTable& _rhs);

    /// The best attack, the last of equals.
    Type GetStrongType() const;
    /// The worst defence, the first of equals.
    Type GetWeakType() const;

    int Get(Type _type) const;
    void Set(Type _type, int _value);
    void Add(Type _type, int _value) { Set(_type, Get(_type) + _value); }

private:
    std::array<int, kCells.size()> balanceData{};
};

}  // namespace BattleServer
