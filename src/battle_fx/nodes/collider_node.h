// The node that turns a projectile part's damage into visible hits: equal shares at its hit times,
// then whatever the division left over.
#pragma once

#include "battle_fx/damage_list.h"
#include "battle_fx/nodes/node.h"

namespace engine {
class Collider;
}

namespace FX {

/// How a hit effect is turned: "Proj" is the effect's root, and "Col" the node's object.
NAMED_ENUM(HitDirType, int, None, Proj_Forward, Proj_To_Target, Col_Forward = 10, Col_To_Target,
           Pos_Received = 20);

}  // namespace FX

class FN_Collider : public FN_Base {
public:
    using HitDirType = FX::HitDirType;

    void Init(FN_Player& player) override;
    /// What it has not dealt stays in the list, for the projectile to settle.
    void Fini(FN_Player&) override { Finish(); }
    std::string GetServerInfo() const override;
    static std::string GetDefaultServerInfo() {
        return "-|f|0.0,0.0,0.0|0.0,0.0,0.0|0.0,0.0,0.0|0|0|0|0.0";
    }

    static void Describe(engine::Schema<FN_Collider>& schema);

private:
    void OnTriggerEnter(engine::Ref<engine::Collider> other);
    /// The remaining hit times count from now.
    void OnHit(Vec3 position);
    void apply_hit(FN_Player& player);
    void spawn_hit_effect(FN_Player& player, DiSetUnit& target) const;
    /// Null when there is none.
    std::shared_ptr<PartDamage> Damages() const;

    /// Only for the export.
    int DmgRate_Start = 100, DmgRate_End = 100;
    bool UseStretchedSize = false;
    /// The hits start at the first contact or "OnHit", instead of with the effect.
    bool UseColliderHit = false;
    /// Seconds from then.
    std::vector<float> HitTimingList;
    engine::Ref<FN_Player> HitEffect;
    HitDirType HitDir = HitDirType::None;

    engine::Ref<FN_Player> owner;
    size_t curHitCount = 0;
    float firstHitTime = 0;
    /// Each unit's share of one hit.
    std::vector<PartDamage::Entry> tickBuffer;
    Vec3 hitPos{0};
};
