// The damage that the server has decided for one attack, until effects have shown it.
#pragma once

#include <memory>
#include <vector>

#include "core/ordered_map.h"
#include "engine/objects/ref.h"

class DiSetUnit;

/// What one projectile part deals to each unit, in the order in which they were added.
class PartDamage {
public:
    struct Entry {
        engine::Ref<DiSetUnit> unit;
        int damage = 0;
        /// The unit's `Life` when it was added.
        int life = 0;

        /// Null once the unit has been destroyed or taken back into its pool.
        DiSetUnit* Unit() const;
    };

    /// Adds to what the unit has already.
    void Add(DiSetUnit& unit, int damage);
    /// Null when the unit is not in the list.
    Entry* Find(const DiSetUnit* unit);
    /// The first unit that is still there, or null.
    DiSetUnit* First() const;
    /// Empties the list, and sends "Damage" to each unit that had any left.
    void Settle();

    std::vector<Entry> entries;
};

/// By part id. The unit, its projectile and the effect nodes share one list.
struct DamageList {
    core::OrderedMap<uint8_t, std::shared_ptr<PartDamage>> parts;

    /// Adds an empty part when there is none.
    PartDamage& Part(uint8_t id);
    /// Settles every part, and empties the list.
    void Settle();
};

using DamageListPtr = std::shared_ptr<DamageList>;
