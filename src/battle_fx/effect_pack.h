// The status effects that units wear, with a pool of their players. It outlives every scene.
//
// Only the game's own load of the effect bundle makes a pack the one that units wear: any other
// copy of the kind, such as one that a unit model or a map names, is inert, replaces nothing and
// leaves with whatever holds it.
#pragma once

#include "battle_fx/effect_player.h"
#include "net/define/battle_enums.h"

class DiEffectPack : public engine::Component {
public:
    /// Null before the pack is loaded.
    static engine::Ref<DiEffectPack> GetInstance() { return _instance; }
    /// Makes the pack on the root of `pack`, the object that the game's load of the effect bundle
    /// made, the instance, and keeps it across scenes. Null, with nothing changed, when the root
    /// holds none.
    static DiEffectPack* Install(engine::Object& pack);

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
    void OnDestroy() override { Cleanup(); }

    static inline engine::Ref<DiEffectPack> _instance;

    /// In the order of the status types.
    std::vector<engine::Ref<engine::Object>> EffectList;
    EffectPool recyclePool;
};
