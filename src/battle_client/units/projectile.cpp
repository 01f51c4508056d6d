/*
 * Carries a projectile from its firing to its return to the pool. Each Fire goes through Depart,
 * which marks it as fired and enters it with its team's headquarters, and then hands the damage
 * list to ProjData. When the object is disabled, Finish settles the damage that is left, takes the
 * projectile off the headquarters and recycles it. The flag fired_ ties these two ends together,
 * so that one firing is finished once.
 */
#include "battle_client/units/projectile.h"

#include "app/layers.h"
#include "app/resources/resource_pool.h"
#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/head_quarter.h"
#include "battle_fx/effect_player.h"
#include "battle_fx/projectile_display.h"
#include "battle_fx/unit_display.h"
#include "core/error.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"

using engine::Vec3;

void BiProjectile::Describe(engine::Schema<BiProjectile>& schema) {
    OPTIONAL_FIELDS(LifeTime, projName, ProjData);
    HANDLERS(NeedProcessRemainDamage);
}
REGISTER_COMPONENT(BiProjectile);

void BiProjectile::Init(const std::string& name) {
    object().layer = QD::kProjectileLayer;
    projName = name;
    ProjData = object().Get<DiSetProj>();
    const auto* player = object().Get<FN_Player>();
    if (!ProjData || !player) throw core::Error(name + " is not a projectile");
    LifeTime = player->LifeTime;
}

void BiProjectile::Depart(uint8_t team) {
    fired_ = true;
    FireTime = BiTimer::GetTime();
    teamID = team;
    BiBattleInfo::GetHQ(team)->SpawnProj(*this);
    // Without a texture for allies the model keeps the one it has, for both teams.
    if (!ProjData->alliTex) return;
    // The choice depends on who is watching: the same projectile looks allied to one player and
    // hostile to the other.
    const auto& texture =
        team == BiBattleInfo::GetMyTeamIndex() ? ProjData->alliTex : ProjData->enemyTex;
    for (const auto& renderer : ProjData->targetMesh) {
        if (const auto& material = renderer->OwnMaterial())
            material->SetTexture(engine::Material::kMainTexture, texture);
    }
}

void BiProjectile::DepartFrom(const DiSetUnit& attacker) {
    ownerID = attacker.UnitID;
    Depart(attacker.TeamID);
}

void BiProjectile::DepartAsSkill(uint8_t team) {
    Depart(team);
    // A skill has no attacker to take a direction from, so it faces the way its team advances.
    object().SetRotation(engine::LookRotation({0, 0, BiBattleInfo::GetHQ(team)->GetForwardZ()}));
}

void BiProjectile::Fire(DiSetUnit& attacker, DiSetUnit*, const DamageListPtr& list) {
    DepartFrom(attacker);
    ProjData->Fire(nullptr, attacker.trFire.get(), attacker.hitRadius, list);
    // With nobody left to hit, it never starts.
    if (!object().IsActive()) Finish();
}

void BiProjectile::Fire(Vec3 pos, DiSetUnit& attacker, const DamageListPtr& list) {
    DepartFrom(attacker);
    ProjData->Fire(nullptr, attacker.trFire.get(), pos, list);
}

void BiProjectile::Fire(Vec3 pos, uint8_t team, const DamageListPtr& list) {
    DepartAsSkill(team);
    ProjData->Fire(nullptr, pos, list);
}

void BiProjectile::Fire(const std::vector<Vec3>& posList, uint8_t team, const DamageListPtr& list) {
    DepartAsSkill(team);
    ProjData->Fire(nullptr, posList, list);
}

void BiProjectile::Refresh(DiSetUnit& attacker, DiSetUnit*, const DamageListPtr& list) {
    ProjData->Refresh(nullptr, attacker.trFire.get(), attacker.hitRadius, list);
}

void BiProjectile::Refresh(Vec3 pos, const DamageListPtr& list) {
    ProjData->Refresh(nullptr, pos, list);
}

void BiProjectile::ManualProcessDamage(const DamageListPtr& list) {
    if (list) list->Settle();
}

void BiProjectile::NeedProcessRemainDamage() {
    // The list is taken out of ProjData before it is settled, so Finish finds null there and does
    // not apply it again.
    ManualProcessDamage(std::exchange(ProjData->DmgListAll, nullptr));
}

bool BiProjectile::IsSightOpen() const {
    const float now = BiTimer::GetTime();
    // Both ends count: fired at 10 s with a start of 0.5 and an end of 2, it gives sight from 10.5
    // s to 12 s.
    return FireTime + ProjData->sightStart <= now && now <= FireTime + ProjData->sightEnd;
}

void BiProjectile::OnDisable() { Finish(); }

void BiProjectile::Finish() {
    // Reads and clears the flag in one step. Both OnDisable and Fire can lead here for the same
    // firing, and the later call returns at once.
    if (!std::exchange(fired_, false)) return;
    if (ProjData) ManualProcessDamage(ProjData->DmgListAll);
    if (const auto hq = BiBattleInfo::FindHQ(teamID)) {
        hq->DismissProj(*this);
        Recycle(*this);
    }
}

void BiProjectile::Discard() {
    // Finish ignores a projectile that was not fired, so it goes to the pool directly.
    if (!fired_) return Recycle(*this);
    if (const auto& list = ProjData->DmgListAll) {
        // Switching the object off below leads through OnDisable to Finish, which settles the
        // list. With the entries gone it deals nothing, and the projectile still leaves its
        // headquarters and is recycled as usual.
        for (const auto& [id, part] : list->parts) part->entries.clear();
    }
    object().SetActive(false);
}

void BiProjectile::Recycle(BiProjectile& proj) {
    proj.Reset();
    // Whoever noted Use() can tell from the new number that the firing they knew is over.
    ++proj.use_;
    CiResourcePool::RecycleProjectile(proj);
}
