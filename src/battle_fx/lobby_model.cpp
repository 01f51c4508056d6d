/*
 * Switches the parts, material and ground shadow of a detailed card model. Play_Animation starts a
 * clip through a trigger, and the clip's events come back through HANDLERS to play sounds, toggle
 * the shadow and switch numbered groups of OnOffObjs. triggerID remembers the last trigger, so
 * that a following clip starts with the groups switched off.
 */
#include "battle_fx/lobby_model.h"

#include "app/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/templates/schema.h"

void DiSetUnitHD::OnOffObject::Describe(engine::Schema<OnOffObject>& schema) {
    FIELDS(objects, particlesystems);
}

void DiSetUnitHD::OnOffObject::Switch(bool on) const {
    for (const auto& part : objects) part->SetActive(on);
    for (const auto& particles : particlesystems) particles->emission = on;
}

void DiSetUnitHD::Describe(engine::Schema<DiSetUnitHD>& schema) {
    FIELDS(animator, targetMesh, mats, OnOffObjs);
    OPTIONAL_FIELDS(shadowPlane);
    HANDLERS(PlaySound, PlayOneShot, HideAll, ShowObject, HideObject, ShowShadow, HideShadow);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(DiSetUnitHD);

void DiSetUnitHD::SetShadowQuality(int level) {
    // The shadow plane is optional, and a level outside 0 to 2 leaves it as it was.
    if (!shadowPlane || level < 0 || level > 2) return;
    shadowPlane->object().SetActive(level < 2);
    if (level == 2) return shadowPlane->Hide();
    shadowPlane->Reset();
    shadowPlane->Show();
}

void DiSetUnitHD::SetMaterialQuality(int level) {
    if (core::HasIndex(mats, level)) targetMesh->SetSharedMaterial(mats[level]);
}

void DiSetUnitHD::Play_Animation(const std::string& trigger) {
    if (animator->IsInState(trigger)) return;
    // Empty before the first clip, so the parts then keep the state they came with. Later, a
    // trigger still pending must not compete with the new one, and a clip cut short may have left
    // parts on.
    if (triggerID) {
        animator->ResetTrigger(*triggerID);
        HideAll();
    }
    triggerID = engine::Animator::Hash(trigger);
    animator->SetTrigger(*triggerID);
}

void DiSetUnitHD::PlaySound(const std::string& clip) {
    CiSoundMgr::PlaySEHD(engine::BuiltIn().Load<engine::AudioClip>(clip));
}

void DiSetUnitHD::PlayOneShot(const std::string& clip) {
    CiSoundMgr::PlayOneShotHD(engine::BuiltIn().Load<engine::AudioClip>(clip));
}

void DiSetUnitHD::HideAll() {
    for (const OnOffObject& parts : OnOffObjs) parts.Switch(false);
}

void DiSetUnitHD::ShowObject(int index) {
    // An index out of range, which an event could carry, is ignored.
    if (core::HasIndex(OnOffObjs, index)) OnOffObjs[index].Switch(true);
}

void DiSetUnitHD::HideObject(int index) {
    if (core::HasIndex(OnOffObjs, index)) OnOffObjs[index].Switch(false);
}

void DiSetUnitHD::ShowShadow() {
    if (shadowPlane) shadowPlane->Show();
}

void DiSetUnitHD::HideShadow() {
    if (shadowPlane) shadowPlane->Hide();
}
