// The view of a projectile or a skill's effect. The server has decided its damage; whatever it has
// not delivered when it ends is applied at once.
#pragma once

#include <string>
#include <vector>

#include "battle_fx/damage_list.h"
#include "engine/math/math.h"
#include "engine/objects/component.h"

class DiSetProj;
class DiSetUnit;

class BiProjectile : public engine::Component {
public:
    static constexpr int kNoOwner = -1;

    /// Once, on the template.
    void Init(const std::string& name);

    /// At the first target in the list.
    void Fire(DiSetUnit& attacker, DiSetUnit* defender, const DamageListPtr& list);
    void Fire(engine::Vec3 pos, DiSetUnit& attacker, const DamageListPtr& list);
    // For a team's skill.
    void Fire(engine::Vec3 pos, uint8_t team, const DamageListPtr& list);
    void Fire(const std::vector<engine::Vec3>& posList, uint8_t team, const DamageListPtr& list);
    // These settle the damage of a looping projectile, and give it the next.
    void Refresh(DiSetUnit& attacker, DiSetUnit* defender, const DamageListPtr& list);
    void Refresh(engine::Vec3 pos, const DamageListPtr& list);

    /// Applies what is left in the list to the targets that live, and empties it.
    static void ManualProcessDamage(const DamageListPtr& list);
    void NeedProcessRemainDamage();

    static void Recycle(BiProjectile& proj);
    void Reset() { ownerID = kNoOwner; }
    /// Ends it and returns it to the pool without dealing its damage.
    void Discard();

    /// Whether it gives sight at this moment.
    bool IsSightOpen() const;
    bool IsFired() const { return fired_; }
    /// Grows each time it returns to the pool.
    int Use() const { return use_; }

    static void Describe(engine::Schema<BiProjectile>& schema);

    /// Seconds; negative for a looping projectile, which its unit keeps and aims again.
    float LifeTime = 0;
    /// Its key in the pool.
    std::string projName;
    uint8_t teamID = 0;
    int ownerID = kNoOwner;
    float FireTime = 0;
    engine::Ref<DiSetProj> ProjData;

private:
    void OnDisable() override;

    void Finish();
    void Depart(uint8_t team);
    void DepartFrom(const DiSetUnit& attacker);
    void DepartAsSkill(uint8_t team);

    int use_ = 0;
    /// A template that is put to sleep was never fired, and must not enter the pool.
    bool fired_ = false;
};
