// The status effects that units wear, with a pool of their players. It outlives every scene.
#pragma once

#include "battle_fx/effect_player.h"
#include "net/define/battle_enums.h"

class DiEffectPack : public engine::Component {
public:
    /// Null before the pack is loaded.
    static engine::Ref<DiEffectPack> GetInstance() { return _instance; }

    /// A free player, inactive and not yet initialised. Null, with a log line, when there is none.
    FN_Player* GetEffect(NetDefine::UNIT_STAT_TYPE type) {
        return getEffectByIndex(static_cast<uint8_t>(ToInt(type) - 1));
    }
    FN_Player* getEffectByIndex(uint8_t index);
    /// What `count` more players of the status copy and hold, as `GetEffect` makes them.
    engine::Footprint EffectsHolds(NetDefine::UNIT_STAT_TYPE type, size_t count) const;
    /// Ends every player, and keeps them for reuse.
    void Reset() { recyclePool.EndAll(); }
    /// Destroys them. They do not outlive the scene, so this comes before leaving a battle.
    void Cleanup() { recyclePool.DestroyAll(); }

    static void Describe(engine::Schema<DiEffectPack>& schema);

private:
    void OnCreate() override;
    void OnDestroy() override { Cleanup(); }

    static inline engine::Ref<DiEffectPack> _instance;

    /// In the order of the status types.
    std::vector<engine::Ref<engine::Object>> EffectList;
    EffectPool recyclePool;
};
