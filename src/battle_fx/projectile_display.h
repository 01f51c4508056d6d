// One part of a projectile. It picks its share of the attack's damage and aims its effect at the
// first unit to be hit; what cannot be shown is applied at once, so no damage is ever lost.
#pragma once

#include "battle_fx/damage_list.h"
#include "battle_fx/effect_player.h"
#include "core/named_enum.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace FX {

NAMED_ENUM(FireTo, int, None, FirePosition, TargetUnit);
NAMED_ENUM(Targeting, int, Same = 1, Next, DeadNext);

}  // namespace FX

class DiSetProj : public engine::Component {
public:
    using FireTo = FX::FireTo;
    using Targeting = FX::Targeting;
    using Object = engine::Object;
    using Vec3 = engine::Vec3;

    engine::Ref<FN_Player> Player;
    /// Its key in the damage list and in the projectile's definition.
    int ID = 0;
    FireTo ProjFireTo = FireTo::TargetUnit;
    Targeting ProjTargeting = Targeting::Same;
    /// When it finds nothing to hit, its attacker is told to die.
    bool SuicideOnDisable = false;
    /// It lifts the fog around `sightTarget` between two times, in seconds after firing.
    bool IsSightProj = false;
    float sight = 0, sightStart = 0, sightEnd = 0;
    engine::Ref<Object> sightTarget;
    std::vector<engine::Ref<engine::Renderer>> targetMesh;
    std::shared_ptr<engine::Texture> alliTex, enemyTex;

    /// The fire point of the unit that fired the root part.
    engine::Ref<Object> Attacker;
    engine::Ref<Object> Owner, Target;
    float OwnerRadius = 0, TargetRadius = 0;
    DamageListPtr DmgListAll;
    /// Null when the list has nothing for this part.
    std::shared_ptr<PartDamage> MyDmgList;

    // Each starts the part. A root part has no parent; without a list, it takes its parent's.
    void Fire(DiSetProj* parent, Object* owner, float ownerRad, DamageListPtr list);
    void Fire(DiSetProj* parent, Object* owner, Vec3 pos, DamageListPtr list);
    void Fire(DiSetProj* parent, Vec3 pos, DamageListPtr list);
    void Fire(DiSetProj* parent, std::vector<Vec3> posList, DamageListPtr list);
    void Fire(DiSetProj& parent, Object* owner, float ownerRad) {
        Fire(&parent, owner, ownerRad, parent.DmgListAll);
    }
    void Fire(DiSetProj& parent, Vec3 pos) { Fire(&parent, pos, parent.DmgListAll); }

    // Each settles the old list of a part that is still running, and aims it anew.
    void Refresh(DiSetProj* parent, Object* owner, float ownerRad, DamageListPtr list);
    void Refresh(DiSetProj* parent, Vec3 pos, DamageListPtr list);
    void Refresh(DiSetProj& parent, Object* owner, float ownerRad) {
        Refresh(&parent, owner, ownerRad, parent.DmgListAll);
    }
    void Refresh(DiSetProj& parent, Vec3 pos) { Refresh(&parent, pos, parent.DmgListAll); }

    void Prepare() { Player->Prepare(); }
    static void ProcessAllDamage(DamageListPtr list);
    static void ProcessMyDamage(std::shared_ptr<PartDamage> damages);
    std::shared_ptr<PartDamage> GetMyDmgList(const DamageListPtr& list) const;
    DiSetUnit* GetFireTarget() const;
    /// Sends the message to the root of the attacker, if there is one.
    void TellAttacker(const char* message) const;

    /// One record of the projectile's definition for this part and for each below it.
    std::vector<std::string> ExtractServerData();

    static void Describe(engine::Schema<DiSetProj>& schema);

private:
    void OnDisable() override;
    void Take(Object* owner, float ownerRad, DamageListPtr list);
    /// At the first unit of its own share, or else at its parent's. False when there is neither.
    bool AimAtUnit(const DiSetProj* parent);
    void InitPlayer();
    void PlaceOnGround(Vec3 pos);
};
