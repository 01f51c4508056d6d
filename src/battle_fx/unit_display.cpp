/*
 * Plays what a unit shows: animation triggers, outline flashes, the spawn and death materials, and
 * its switchable parts, sounds and effects. Timed work sits in four method pointers that
 * FixedUpdate calls in turn; a Play method records a start time and sets a pointer, and the update
 * method sets it back to update_empty when done. The hit flash and the death share one pointer and
 * one start time, so each replaces the other. What is seen depends on ModelVisible, IsMyTeam and
 * VisibleProxy together, and Reset readies the unit for its next use.
 */
#include "battle_fx/unit_display.h"

#include <numeric>

#include "app/sound_manager.h"
#include "battle_client/battle_timer.h"
#include "battle_fx/shake_values.h"
#include "core/random.h"
#include "engine/render/particle_system.h"
#include "engine/templates/schema.h"

using engine::Animator;
using engine::Material;
using engine::ShadowMode;

namespace {

constexpr engine::Color kNoOutline{0, 0, 0};
// update_spawn hands elapsed seconds straight to its curves, which matches a curve from 0 to 1
// only while this is 1.
constexpr float kSpawnSeconds = 1;
constexpr const char* kTeamTexture = "_Diffuse";

int Total(const std::vector<int>& weights) {
    return std::accumulate(weights.begin(), weights.end(), 0);
}

/// The first position whose running sum is greater than `draw`; the list's size when none is.
int PositionOf(const std::vector<int>& weights, int draw) {
    // With weights {2, 3, 5} a draw of 4 leaves 2 after the first and falls below 0 at the second,
    // so the result is 1. A weight of 0 is passed over.
    int position = 0;
    while (position < core::Count(weights) && (draw -= weights[position]) >= 0) ++position;
    return position;
}

}  // namespace

void DiSetUnit::OnOffObject::Describe(engine::Schema<OnOffObject>& schema) {
    FIELDS(objects, particlesystems, fxs);
}

void DiSetUnit::OnOffObject::On(Object* new_owner, bool is_mine) {
    isVisible = true;
    owner = new_owner;
    // Parts that are not switched on here are still marked visible, and the owner is kept, so that
    // a later Refresh can switch them on.
    if (is_mine) Switch(true);
}

void DiSetUnit::OnOffObject::Off() {
    isVisible = false;
    owner = nullptr;
    Switch(false);
}

void DiSetUnit::OnOffObject::Quit() {
    // The effects are told to quit first, because Off only stops them.
    for (const auto& effect : fxs) effect->Quit();
    Off();
}

void DiSetUnit::OnOffObject::Refresh(bool visible) const {
    // Parts that were not turned on stay off, whatever the unit's visibility becomes.
    if (isVisible) Switch(visible);
}

void DiSetUnit::OnOffObject::Switch(bool on) const {
    for (const auto& part : objects) part->SetActive(on);
    for (const auto& particles : particlesystems) particles->emission = on;
    for (const auto& effect : fxs) on ? effect->Play(owner.get(), 0) : effect->Stop();
}

void DiSetUnit::Describe(engine::Schema<DiSetUnit>& schema) {
    FIELDS(targetLookAtMode, animator, trFire, trHit, StayEndMotion, defaultMoveSpeed, hitRadius,
           targetMesh);
    FIELDS(alliTex, enemyTex, dissolveMat, spawnMat, shadowPlane, dissolveTime,
           hitColorThickAmount);
    FIELDS(hitColorThickCurve, surfaceVolumeCurve, surfacePeelCurve, spawnScaleCurve,
           hitColorGradient);
    FIELDS(rotateTime, returnTime, hitTime, attackChoose, dieChoose, OnOffObjs);
    HANDLERS(Play_SurfaceEffect, Disappear, ChangeLW_GunHouse, ChooseDie, SelectDie, PlayDie,
             PlaySound);
    HANDLERS(PlayEffect, PlayEffectWithTarget, HideAll, QuitAll, ShowObject, HideObject,
             ShowShadow);
    HANDLERS(HideShadow, FireProjectile, FireSkillProj, RunSuicide, PlayShake);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(DiSetUnit);

void DiSetUnit::OnCreate() {
    // Filled in the order of targetMesh, as RestoreMaterials pairs the two lists by index.
    for (const auto& renderer : targetMesh) targetMaterial.push_back(renderer->OwnMaterial());
    // The unit writes levels into these materials while it spawns or dies, so it needs copies of
    // its own. A missing one stays null.
    for (auto* material : {&spawnMat, &dissolveMat})
        *material = *material ? std::make_shared<Material>(**material) : nullptr;
}

void DiSetUnit::FixedUpdate() {
    // Each pointer is read only when its turn comes, so a step may replace its own or a later one.
    // None may be null, which is why idle ones hold update_empty.
    for (const Step* step : {&funcGunHouseRotate, &funcHit, &funcHighlight, &funcSurface})
        (this->**step)();
}

void DiSetUnit::SetTeamTextures(bool is_ally) {
    if (!alliTex) return;
    const auto& texture = is_ally ? alliTex : enemyTex;
    for (const auto& renderer : targetMesh)
        renderer->OwnMaterial()->SetTexture(kTeamTexture, texture);
    // Copies, because these are still the template's before the first activation.
    for (auto* material : {&spawnMat, &dissolveMat}) {
        if (!*material) continue;
        *material = std::make_shared<Material>(**material);
        (*material)->SetTexture(kTeamTexture, texture);
    }
}

void DiSetUnit::ResetPendingTriggers() {
    animator->ResetTrigger("Spawn");
    animator->ResetTrigger("Idle");
}

void DiSetUnit::ResetLastTrigger() {
    if (triggerID) animator->ResetTrigger(*triggerID);
    // A spawn that is cut short may not have reached Play_SurfaceEffect, which shows the model, so
    // the model is shown here.
    if (triggerID == Animator::Hash("Spawn")) ShowModel();
}

void DiSetUnit::SetTrigger(const std::string& trigger) {
    triggerID = Animator::Hash(trigger);
    animator->SetTrigger(*triggerID);
}

bool DiSetUnit::IsRepeatedMove(const std::string& trigger) const {
    // Compares with the last trigger that was set, so a second "Move" in a row counts and one
    // after "Attack" does not.
    return trigger == "Move" && triggerID == Animator::Hash(trigger);
}

void DiSetUnit::ChooseAttack() {
    if (attackChoose.empty()) return;
    const int position = PositionOf(attackChoose, core::Random::Shared().Next(Total(attackChoose)));
    // When all weights are 0, PositionOf returns the list's size, and the cap turns that into the
    // last attack.
    animator->SetInteger("ChooseAttack", std::min(position, core::Count(attackChoose) - 1));
}

void DiSetUnit::Play_Animation(const std::string& trigger) {
    ResetPendingTriggers();
    // This check comes before the resets below, which would take back a "Move" that the animator
    // has not used yet.
    if (IsRepeatedMove(trigger)) return;
    animator->ResetTrigger("Move");
    ResetLastTrigger();
    // The number is set before the trigger, so the animator has it when it leaves for the attack.
    if (trigger == "Attack") ChooseAttack();
    SetTrigger(trigger);
}

// A skill leaves a pending spawn or idle trigger alone, for the clip to come back to.
void DiSetUnit::Play_Skill(int index) {
    ResetLastTrigger();
    animator->SetInteger("ChooseSkill", index);
    SetTrigger("Skill");
}

void DiSetUnit::SetOutline(engine::Color color, float thickness) {
    // These are the unit's normal materials, even while the renderers show the spawn or dissolve
    // one.
    for (const auto& material : targetMaterial) {
        material->SetColor("_OutlineColor", color);
        material->SetFloat("_OutlineThick", thickness);
    }
}

void DiSetUnit::Play_Hit() {
    hitBeginTime = BiTimer::GetTime();
    funcHit = &DiSetUnit::update_hit;
}

void DiSetUnit::update_hit() {
    const float elapsed = BiTimer::GetTime() - hitBeginTime;
    // With hitTime 0.2, 0.05 seconds in reads the curves at 0.25. A hitTime of 0 skips this
    // branch, so nothing is divided by it.
    if (elapsed < hitTime) {
        const float t = elapsed / hitTime;
        return SetOutline(hitColorGradient.Evaluate(t),
                          hitColorThickCurve.Evaluate(t) * hitColorThickAmount);
    }
    SetOutline(kNoOutline, 0);
    funcHit = &DiSetUnit::update_empty;
}

void DiSetUnit::Play_SkillHighlightOn(engine::Color color) {
    highlightColor = color;
    funcHighlight = &DiSetUnit::update_skill_highlight;
}

void DiSetUnit::Play_SkillHighlightOff() {
    highlightColor = kNoOutline;
    // Cleared here because the highlight step will not run again to do it.
    SetOutline(kNoOutline, 0);
    funcHighlight = &DiSetUnit::update_empty;
}

void DiSetUnit::Play_SurfaceEffect(int which) {
    if (which != 0) return;
    ShowModel();
    funcSurface = &DiSetUnit::update_spawn;
    surfaceBeginTime = BiTimer::GetTime();
    for (const auto& renderer : targetMesh) renderer->SetOwnMaterial(spawnMat);
    // The model starts at nothing, so it is not seen at full size before the first update_spawn.
    object().SetLocalScale(Vec3(0));
}

void DiSetUnit::update_spawn() {
    const float t = BiTimer::GetTime() - surfaceBeginTime;
    // Without a spawn material the growth ends in the first step, at full size.
    if (t < kSpawnSeconds && spawnMat) {
        spawnMat->SetFloat("_VolumeOffset", surfaceVolumeCurve.Evaluate(t));
        spawnMat->SetFloat("_DissolveLevel", surfacePeelCurve.Evaluate(t));
        return object().SetLocalScale(Vec3(spawnScaleCurve.Evaluate(t)));
    }
    // SetShadowCastMode also restores the normal materials, which would undo the dissolve of a
    // unit that died while it was still growing.
    if (funcHit != &DiSetUnit::update_die) SetShadowCastMode(ShadowMode::On);
    funcSurface = &DiSetUnit::update_empty;
    // Set to exactly 1, whatever value the scale curve ended on.
    object().SetLocalScale(Vec3(1));
}

void DiSetUnit::RestoreMaterials() {
    for (size_t i = 0; i < targetMaterial.size(); ++i)
        targetMesh[i]->SetOwnMaterial(targetMaterial[i]);
}

void DiSetUnit::SetShadowCastMode(ShadowMode mode) {
    RestoreMaterials();
    for (const auto& renderer : targetMesh) renderer->shadow = mode;
}

ShadowMode DiSetUnit::GetShadowCastMode() const {
    // The first renderer stands for all of them, since SetShadowCastMode gives them the same mode.
    return targetMesh.empty() ? ShadowMode::Off : targetMesh.front()->shadow;
}

void DiSetUnit::SetShadowQuality(int level) {
    // Levels 0 and 1 keep the shadow plane on, 2 turns it off, and other values change nothing.
    if (level >= 0 && level <= 2) shadowPlane->object().SetActive(level < 2);
}

void DiSetUnit::ShowModel() {
    // Recorded even when the renderers stay off, so that RefreshVisibleProxy can enable them
    // later.
    ModelVisible = true;
    if (!IsMyTeam) return;
    for (const auto& renderer : targetMesh) renderer->SetEnabled(true);
}

void DiSetUnit::HideModel() {
    ModelVisible = false;
    for (const auto& renderer : targetMesh) renderer->SetEnabled(false);
}

void DiSetUnit::RefreshVisibleProxy() {
    // A model hidden by HideModel stays hidden when the unit comes into view; the switchable parts
    // carry their own mark.
    if (ModelVisible) {
        for (const auto& renderer : targetMesh) renderer->SetEnabled(VisibleProxy);
        ShowShadowAsProxy();
    }
    for (const OnOffObject& parts : OnOffObjs) parts.Refresh(VisibleProxy);
}

void DiSetUnit::ChooseDie() {
    // A draw of the total itself keeps the last choice.
    const int position = PositionOf(dieChoose, core::Random::Shared().Next(Total(dieChoose) + 1));
    // With weights {1, 1} the draw is 0, 1 or 2: the first two select that position and 2 selects
    // none. An empty list selects none either.
    if (position < core::Count(dieChoose)) SelectDie(position);
}

void DiSetUnit::BeginDissolve() {
    hitBeginTime = BiTimer::GetTime();
    // Taking this pointer ends a running hit flash before it clears its outline; Reset clears it
    // later.
    funcHit = &DiSetUnit::update_die;
    if (dissolveMat) dissolveMat->SetFloat("_DissolveLevel", 1);
    for (const auto& renderer : targetMesh) renderer->SetOwnMaterial(dissolveMat);
}

void DiSetUnit::PlayDie() {
    BeginDissolve();
    if (targetLookAtMode == LookAtMode::RotateBody ||
        targetLookAtMode == LookAtMode::RotateBodyAndGunDir)
        animator->SetLayerWeight(1, 0);
    // Written directly, because SetShadowCastMode would put the normal materials back and end the
    // dissolve.
    for (const auto& renderer : targetMesh) renderer->shadow = ShadowMode::Off;
}

void DiSetUnit::update_die() {
    const float elapsed = BiTimer::GetTime() - hitBeginTime;
    // With dissolveTime 2, half a second in gives 1 - 0.25 = 0.75. Without a dissolve material the
    // unit is recycled in the first step.
    if (elapsed < dissolveTime && dissolveMat)
        return dissolveMat->SetFloat("_DissolveLevel", 1 - elapsed / dissolveTime);
    // Cleared before "Recycle" is sent, so that nothing the receiver sets on this unit is
    // overwritten afterwards.
    funcHit = &DiSetUnit::update_empty;
    object().SendRequired("Recycle");
}

void DiSetUnit::Reset() {
    ++life_;
    SetOutline(kNoOutline, 0);
    RestoreMaterials();
    for (const auto& renderer : targetMesh) renderer->SetEnabled(false);
    animator->SetFloat("Angle", 0);
    IsMyTeam = VisibleProxy = false;
    shadowPlane->Reset();
    QuitAll();
    // A model that is taken back while it grows would keep that size.
    if (funcSurface == &DiSetUnit::update_spawn) object().SetLocalScale(Vec3(1));
    // Cleared after the check above, which reads funcSurface to tell whether the unit was still
    // growing.
    funcGunHouseRotate = funcHit = funcHighlight = funcSurface = &DiSetUnit::update_empty;
}

void DiSetUnit::PlaySound(const std::string& clip) {
    if (IsSeen()) CiSoundMgr::PlayOneShot(engine::BuiltIn().Load<engine::AudioClip>(clip));
}

void DiSetUnit::ShowEffect(const engine::Ref<Object>& effect, const DiSetUnit* target) {
    // The object passed in serves as the source from which GetFX supplies the player that is
    // shown. An unseen unit, or an object without a player, shows nothing.
    const FN_Player* source = IsSeen() && effect ? effect->Get<FN_Player>() : nullptr;
    FN_Player* player = source ? FN_Player::GetFX(*source) : nullptr;
    if (!player) return;
    player->Init(trFire.get(), target ? target->trHit.get() : nullptr, hitRadius,
                 target ? target->hitRadius : 0);
    player->object().SetActive(true);
}

void DiSetUnit::PlayEffect(engine::Ref<Object> effect) { ShowEffect(effect, nullptr); }

void DiSetUnit::PlayEffectWithTarget(engine::Ref<Object> effect) {
    // Without an enemy nothing plays, where PlayEffect would play with no target and a target
    // radius of 0.
    if (TargetEnemy) ShowEffect(effect, TargetEnemy.get());
}

void DiSetUnit::HideAll() {
    for (OnOffObject& parts : OnOffObjs) parts.Off();
}

void DiSetUnit::QuitAll() {
    for (OnOffObject& parts : OnOffObjs) parts.Quit();
}

void DiSetUnit::ShowObject(int index) {
    // An index outside the list is ignored. For a unit with IsMyTeam unset, the parts are only
    // marked, and RefreshVisibleProxy switches them.
    if (core::HasIndex(OnOffObjs, index)) OnOffObjs[index].On(trFire.get(), IsMyTeam);
}

void DiSetUnit::HideObject(int index) {
    if (core::HasIndex(OnOffObjs, index)) OnOffObjs[index].Off();
}

void DiSetUnit::ShowShadow() {
    // For other units the shadow follows RefreshVisibleProxy instead.
    if (IsMyTeam) shadowPlane->Show();
}

void DiSetUnit::HideShadow() {
    if (IsMyTeam) shadowPlane->Hide();
}

void DiSetUnit::PlayShake(engine::Ref<Object> values) {
    // A missing object, or one without shake values, is passed over.
    if (FD_Shake* shake = values ? values->Get<FD_Shake>() : nullptr) shake->ShakeCamera();
}
