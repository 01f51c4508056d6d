/*
 * Hands out status effect players from one pool, keyed by the index of their template in
 * EffectList. Taking a player and measuring the cost of more use the same key, so both see the
 * same free ones.
 */
#include "battle_fx/effect_pack.h"

#include "engine/templates/schema.h"

void DiEffectPack::Describe(engine::Schema<DiEffectPack>& schema) {
    FIELDS(EffectList);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(DiEffectPack);

DiEffectPack* DiEffectPack::Install(engine::Object& pack) {
    DiEffectPack* const installed = pack.Get<DiEffectPack>();
    if (!installed) return nullptr;
    _instance = installed;
    engine::World::KeepAcrossScenes(pack);
    return installed;
}

FN_Player* DiEffectPack::getEffectByIndex(uint8_t index) {
    return recyclePool.Take(std::to_string(index),
                            index < EffectList.size() ? EffectList[index].get() : nullptr);
}

engine::Footprint DiEffectPack::EffectsHolds(NetDefine::UNIT_STAT_TYPE type, size_t count) const {
    // The status with value 1 has index 0; a value of 0 would wrap round to 255.
    const auto index = static_cast<uint8_t>(ToInt(type) - 1);
    return recyclePool.TakingHolds(std::to_string(index),
                                   index < EffectList.size() ? EffectList[index].get() : nullptr,
                                   count);
}
