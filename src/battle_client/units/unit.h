// The view of one unit, tower or Queen. It shows the server's events and holds no rules, but it
// dies by itself once the damage that reached it has used up its hit points.
#pragma once

#include <limits>

#include "battle_client/messages.h"
#include "battle_client/units/mover.h"
#include "battle_client/units/stats.h"
#include "battle_fx/damage_list.h"
#include "engine/objects/component.h"
#include "net/packet/fields.h"

class BiProjectile;
class DiSetUnit;
class FN_Player;
class UI_TowerCounter;
class UI_UnitHUD;

/// Views are pooled by card. A clone of a template gets `UnitData` and `ProjectileName` with it.
class BiUnit : public engine::Component {
public:
    using Vec3 = engine::Vec3;

    // The pool
    /// Once, on a card's template.
    void Prepare();
    /// A fallen Queen stays on the field.
    void Recycle();
    static void RecycleUnit(BiUnit& unit);
    void Reset();

    // Entering the field
    void Spawn(const Protocol::CPVPPacket::PUnitCreate& netData, uint8_t state, bool tower);
    void ReconnectSpawn(int unit, Vec3 pos, uint8_t team, int hp, int refID);
    void PrepareQueen(int unit, Vec3 pos, uint8_t team);
    void SpawnQueen();
    void RestartQueen(const Protocol::CPVPPacket::CSingleLoadStart& packet);

    // Moving. `sendTime` is the server's clock in milliseconds.
    void Idle();
    void Forward(Vec3 pos, uint32_t sendTime, float speed, uint8_t motion);
    void ForwardUpdate(Vec3 pos, uint32_t sendTime) { Mover.SetForward(pos, sendTime); }
    void Approach(Vec3 pos, uint32_t sendTime, const engine::Ref<BiUnit>& target);
    void ApproachUpdate(Vec3 pos, uint32_t sendTime);
    void Siege(Vec3 pos, uint32_t sendTime, bool siegeMode);
    void StopMove(Vec3 pos, bool useIdle = true);
    void Warp(Vec3 pos) { Mover.Stop(pos); }
    void SetMoveSpeed(float speed) { Stats->movSpd = speed; }
    /// The battle is over.
    void End();

    // Attacking. The damage waits for the animation to fire a projectile, which delivers it.
    void Attack(Vec3 pos, uint32_t sendTime, BiUnit& target, DamageListPtr damage,
                uint8_t ownerState);
    void Attack(Vec3 pos, uint32_t sendTime, DamageListPtr damage, uint8_t ownerState);
    void Attack(Vec3 pos);
    void Ability(int abilityRefID, Vec3 pos, uint32_t sendTime, BiUnit& target,
                 DamageListPtr damage);
    void Ability(int abilityRefID, Vec3 pos, uint32_t sendTime, DamageListPtr damage);
    void Ability(int /*refID*/, Vec3 /*pos*/) { ManualProcessDamage(); }
    void Fire();
    void FireSkill();
    /// Applies at once whatever damage the unit has yet to deal.
    void ManualProcessDamage();

    // Being hit. The unit dies in its next update.
    void Damage(int damage) { Stats->SetDamage(damage); }
    void DamagedHit(int damage);
    void Hit();
    void Die();
    void Disappear();
    void Suicide();

    // Status effects, by `NetDefine::UNIT_STAT_TYPE`
    void SetStat(uint32_t sendTime, const Protocol::CPVPPacket::PUnitStat& netStat);
    virtual void AttachEffect(uint8_t value);
    /// Whether it wears the status already, which a new one of the kind renews.
    bool Wears(uint8_t value) const { return attachedEffects.Get(value) != nullptr; }
    virtual void DetachEffect(uint8_t value);
    virtual void DetachEffects();

    void HighlightOn(engine::Color color);
    void HighlightOff();

    bool IsQueen() const { return QueenStats() != nullptr; }
    /// Null for any other unit.
    BiStatsQueen* QueenStats() const { return dynamic_cast<BiStatsQueen*>(Stats.get()); }
    /// Plays the Queen's change to the look of her present grade.
    void ShowQueenGrade();
    bool ShowsQueenGrade() const;

    /// Null once the target has gone back to the pool.
    engine::Ref<BiUnit> TargetEnemy() const;
    void SetTargetEnemy(const engine::Ref<BiUnit>& target);

    static void Describe(engine::Schema<BiUnit>& schema);

    // What its card gives it.
    ObjectId netID;
    /// It waits in the pool's queue for its card, which lists it once.
    bool pooled = false;
    std::shared_ptr<BiStats> Stats;
    std::string ProjectileName;
    core::OrderedMap<int, std::shared_ptr<BiAbility>> abilityDic;

    engine::Ref<DiSetUnit> UnitData;
    engine::Ref<UI_UnitHUD> HUD;
    engine::Ref<UI_TowerCounter> TowerCounter;
    BiMover Mover{*this};

    /// The server's unit index.
    int unitID = 0;
    uint8_t teamID = 0;
    bool isDead = false, isSiege = false, isCloaking = false, isHighlighting = false;
    NetDefine::UNIT_STATE currentState{};
    NetDefine::UNIT_SUB_CMD nextState{};

private:
    static constexpr float kNever = std::numeric_limits<float>::max();

    void Update() override;

    bool IsEnemy() const;
    void BeginLife(int unit, uint8_t team);
    void PlaceAt(Vec3 pos);
    void ShowQueen();

    /// Ends what the unit was doing.
    void EnterState(NetDefine::UNIT_STATE state);
    void PlayState(NetDefine::UNIT_STATE state);
    void LookAhead();
    void LookAtTarget();
    void OnStopMove(const engine::Argument& where);

    void BeginAttack(Vec3 pos, BiUnit* target, DamageListPtr damage, uint8_t ownerState);
    void BeginAbility(int abilityRefID, Vec3 pos, BiUnit* target, DamageListPtr damage);
    void Launch(BiProjectile& projectile);
    void Hold(const engine::Ref<BiProjectile>& projectile);
    /// Null once the projectile has gone back to the pool.
    engine::Ref<BiProjectile> HeldProjectile() const;
    void LetGoOfProjectile();

    /// False when the unit was dead already.
    bool BeginDeath();
    void HideBars();
    void DetachFinishedEffects();

    /// A skill's projectile that waits for the animation, or a looping one in flight.
    engine::Ref<BiProjectile> currentProj;
    engine::Ref<BiUnit> targetenemy;
    /// Pooled views are reused, so a reference to one also notes which of its uses it means.
    int use_ = 0, target_use_ = 0, projectile_use_ = 0;
    DamageListPtr dmgList;
    core::OrderedMap<uint8_t, engine::Ref<FN_Player>> attachedEffects;
    std::vector<uint8_t> removeKeys;
    /// When a dead unit returns to the pool even if its model never says that it has faded.
    float safeRecycleTime = kNever;
};
