/*
 * Copies stats from one unit to another, takes damage off the hit points and lets a Queen's energy
 * grow. The fraction of her energy is kept in realEnergy, and currentEnergy is its rounded value.
 */
#include "battle_client/units/stats.h"

#include "battle_client/battle_timer.h"
#include "core/numeric.h"

std::shared_ptr<BiStats> BiStats::Clone() const {
    auto copy = std::make_shared<BiStats>();
    CopyTo(*copy);
    return copy;
}

void BiStats::CopyTo(BiStats& to) const {
    // The pause belongs to the receiving unit, so it outlives the assignment.
    const bool paused = to.IsPaused;
    to.BiStats::operator=(*this);
    to.curHP = maxHP;
    to.IsPaused = paused;
}

void BiStats::SetDamage(int damage) {
    // Computed in 64 bits, so that no damage can overflow: 10 - 15 gives 0, and negative damage
    // heals.
    curHP = static_cast<int>(std::clamp<int64_t>(int64_t{curHP} - damage, 0, INT32_MAX));
}

std::shared_ptr<BiStats> BiStatsQueen::Clone() const {
    auto copy = std::make_shared<BiStatsQueen>();
    CopyTo(*copy);
    return copy;
}

void BiStatsQueen::CopyTo(BiStats& to) const {
    BiStats::CopyTo(to);
    auto& queen = dynamic_cast<BiStatsQueen&>(to);
    queen.maxEnergy = maxEnergy;
    queen.currentEnergy = currentEnergy;
    queen.energyRegen = energyRegen;
}

void BiStatsQueen::Init() {
    BiStats::Init();
    // CopyTo leaves realEnergy out, so it is set here before Update counts on from it.
    SetCurrentEnergy(currentEnergy);
}

void BiStatsQueen::Update() {
    if (IsPaused) return;
    realEnergy = std::min(realEnergy + energyRegen * BiTimer::GetBattleDeltaTime(),
                          static_cast<float>(maxEnergy));
    currentEnergy = core::RoundToInt(realEnergy);
}
