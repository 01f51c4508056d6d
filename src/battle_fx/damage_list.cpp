/*
 * Collects damage per part and unit, and sends whatever is left when the list is settled. An entry
 * counts only while its unit still has the Life it was added with, so a pooled unit that is reused
 * takes no old damage.
 */
#include "battle_fx/damage_list.h"

#include <algorithm>
#include <limits>

#include "battle_fx/unit_display.h"

DiSetUnit* PartDamage::Entry::Unit() const {
    return unit && unit->Life() == life ? unit.get() : nullptr;
}

void PartDamage::Add(DiSetUnit& unit, int damage) {
    if (Entry* entry = Find(&unit)) {
        // The damages are a server's, and their sum must not wrap round.
        const int64_t sum = int64_t{entry->damage} + damage;
        // 2000000000 added to 2000000000 stays at 2147483647.
        entry->damage = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(),
                                                             std::numeric_limits<int>::max()));
    } else {
        entries.push_back({unit, damage, unit.Life()});
    }
}

PartDamage::Entry* PartDamage::Find(const DiSetUnit* unit) {
    const auto found = std::ranges::find(entries, unit, &Entry::Unit);
    // Entries of vanished units also yield null, so a search for null would match one of them
    // without this check.
    return unit && found != entries.end() ? &*found : nullptr;
}

DiSetUnit* PartDamage::First() const {
    const auto found = std::ranges::find_if(entries, &Entry::Unit);
    return found == entries.end() ? nullptr : found->Unit();
}

void PartDamage::Settle() {
    // The list is emptied before the first "Damage" goes out, so a handler that adds damage cannot
    // disturb this loop.
    for (const Entry& entry : std::exchange(entries, {})) {
        if (entry.Unit() && entry.damage > 0) entry.unit->object().Send("Damage", entry.damage);
    }
}

PartDamage& DamageList::Part(uint8_t id) {
    if (!parts.Contains(id)) parts.Add(id, std::make_shared<PartDamage>());
    return *parts.At(id);
}

void DamageList::Settle() {
    for (const auto& [id, part] : std::exchange(parts, {})) part->Settle();
}
