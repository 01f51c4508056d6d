// A unit's attacks and abilities, the projectiles that carry their damage, and the hits it takes.
#include "app/constants.h"
#include "app/resources/resource_pool.h"
#include "battle_client/units/projectile.h"
#include "battle_client/units/unit.h"
#include "battle_fx/unit_display.h"
#include "battle_hud/unit_bar.h"
#include "core/log.h"
#include "core/parse.h"
#include "engine/animation/animator.h"
#include "engine/objects/object.h"

using engine::Ref;
using NetDefine::UNIT_STATE;

namespace {

/// The number of the animation, for an ability that has one.
std::optional<int> SkillAnimation(const BiAbility* ability) {
    if (!ability) return std::nullopt;
    return core::TryParse<int>(ability->effectDic.Get(NetDefine::ABILITY_EFFECT_ID::C_PLAY_SKILL));
}

}  // namespace

void BiUnit::Hold(const Ref<BiProjectile>& projectile) {
    LetGoOfProjectile();
    currentProj = projectile;
    if (projectile) projectile_use_ = projectile->Use();
}

Ref<BiProjectile> BiUnit::HeldProjectile() const {
    return currentProj && currentProj->Use() == projectile_use_ ? currentProj : nullptr;
}

void BiUnit::LetGoOfProjectile() {
    // One in flight returns to the pool by itself.
    if (const auto held = HeldProjectile(); held && !held->IsFired()) BiProjectile::Recycle(*held);
    currentProj = nullptr;
}

void BiUnit::ManualProcessDamage() {
    BiProjectile::ManualProcessDamage(std::exchange(dmgList, nullptr));
}

void BiUnit::Attack(Vec3 pos, uint32_t, BiUnit& target, DamageListPtr damage, uint8_t ownerState) {
    const Ref<BiProjectile> looping = HeldProjectile();
    if (!looping || !looping->IsFired())
        return BeginAttack(pos, &target, std::move(damage), ownerState);
    SetTargetEnemy(target);
    LookAtTarget();
    looping->Refresh(*UnitData, target.UnitData.get(), damage);
}

void BiUnit::Attack(Vec3 pos, uint32_t, DamageListPtr damage, uint8_t ownerState) {
    if (damage && !damage->parts.empty()) {
        BeginAttack(pos, nullptr, std::move(damage), ownerState);
    } else if (ownerState == NetDefine::UNIT_SUB_CMD::DISAPPEAR) {
        Disappear();
    }
}

void BiUnit::Attack(Vec3) {
    currentState = UNIT_STATE::ATTACK;
    ManualProcessDamage();
    Mover.Stop();
    PlayState(currentState);
}

void BiUnit::BeginAttack(Vec3 pos, BiUnit* target, DamageListPtr damage, uint8_t ownerState) {
    currentState = UNIT_STATE::ATTACK;
    nextState = static_cast<NetDefine::UNIT_SUB_CMD>(ownerState);
    UnitData->animator->SetInteger("ChooseState", ownerState);
    // A looping shot in flight goes on, and while it does the next "Fire" launches none; only a
    // skill's shot that was never fired is given up.
    if (const auto held = HeldProjectile(); !held || !held->IsFired()) LetGoOfProjectile();
    ManualProcessDamage();
    SetTargetEnemy(target);
    dmgList = std::move(damage);
    const Ref<engine::Object> self = object();
    if (!UnitData->CheckSpecialAction(DiSetUnit::SpecialAction::DashAttack, {self, pos}))
        Mover.Stop(pos, false);
    LookAtTarget();
    PlayState(currentState);
}

void BiUnit::Ability(int abilityRefID, Vec3 pos, uint32_t, BiUnit& target, DamageListPtr damage) {
    BeginAbility(abilityRefID, pos, &target, std::move(damage));
}

void BiUnit::Ability(int abilityRefID, Vec3 pos, uint32_t, DamageListPtr damage) {
    BeginAbility(abilityRefID, pos, nullptr, std::move(damage));
}

void BiUnit::BeginAbility(int abilityRefID, Vec3 pos, BiUnit* target, DamageListPtr damage) {
    const auto ability = abilityDic.Get(abilityRefID);
    const std::optional<int> animation = SkillAnimation(ability.get());
    // There is nothing to show, but the server has dealt the damage all the same.
    if (!animation) return BiProjectile::ManualProcessDamage(damage);

    ManualProcessDamage();
    SetTargetEnemy(target);
    dmgList = std::move(damage);
    Mover.Stop(pos, false);
    if (target) LookAtTarget();
    UnitData->Play_Skill(*animation);
    Hold(CiResourcePool::InstantiateProjectile(ability->ProjectileName));
    currentState = UNIT_STATE::ATTACK;
    if (!currentProj) ManualProcessDamage();
}

void BiUnit::Launch(BiProjectile& projectile) {
    // A copy, since a projectile can make its owner die, which drops the list.
    const DamageListPtr damage = dmgList;
    if (const auto target = TargetEnemy()) {
        projectile.Fire(*UnitData, target->UnitData.get(), damage);
    } else {
        projectile.Fire(object().Position(), *UnitData, damage);
    }
}

void BiUnit::Fire() {
    if (!dmgList || HeldProjectile()) return;
    const Ref<BiProjectile> projectile = CiResourcePool::InstantiateProjectile(ProjectileName);
    // A shot that the field refuses, or whose model is missing, is refused again at every attack.
    static core::RepeatedLine refused(core::LogLevel::Error);
    if (!projectile) return refused.Write("Projectile Null : {}", ProjectileName);
    if (projectile->LifeTime < 0) Hold(projectile);
    Launch(*projectile);
    dmgList = nullptr;
}

void BiUnit::FireSkill() {
    const Ref<BiProjectile> projectile = HeldProjectile();
    if (!dmgList || !projectile) return;
    currentProj = nullptr;
    // The list stays shared: the next change of state settles what has not landed by then.
    Launch(*projectile);
}

void BiUnit::DamagedHit(int damage) {
    if (isDead) return;
    Damage(damage);
    Hit();
}

void BiUnit::Hit() {
    if (isDead) return;
    HUD->Hit();
    UnitData->Play_Hit();
}
