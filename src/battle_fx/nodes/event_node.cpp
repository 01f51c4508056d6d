/*
 * Waits for one moment of an effect's run and then does one action. Init puts the listed things
 * into the opposite state and arms the node. Enabling, disabling and the hit messages all go
 * through Reach, which compares the moment with armed_ and picks the action. Actions on the
 * attacker or on projectile parts go by the owner's projectile, and do nothing without one.
 */
#include "battle_fx/nodes/event_node.h"

#include "battle_fx/effect_tools.h"
#include "battle_fx/projectile_display.h"
#include "battle_fx/shake_values.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/templates/schema.h"

void FN_Event::Describe(engine::Schema<FN_Event>& schema) {
    schema.Inherit<FN_Base>();
    FIELDS(EventIs, ActionIs, ObjectList, RendererList, ColliderList, ParticleSystemList,
           ProjectileList);
    OPTIONAL_FIELDS(ShakeValues);
    HANDLERS(OnHit, OnHitEnd);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(FN_Event);

void FN_Event::Init(FN_Player& player) {
    owner = player;
    // Disarmed while the lists are preset, because switching an object can enable or disable this
    // node and so call Reach too early.
    armed_ = RefEvent::None;
    if (ActionIs == RefAction::Active) do_deactive();
    if (ActionIs == RefAction::Deactive) do_active();
    if (ActionIs == RefAction::Fire) {
        for (const auto& part : ProjectileList) part->object().SetActive(false);
    }
    armed_ = EventIs;
}

void FN_Event::Reach(RefEvent moment) {
    // The do_ methods use owner unchecked and rely on this test.
    if (moment != armed_ || !owner) return;
    // Disarmed before the action, so a hit that the action itself causes cannot run it again.
    // OnActive and OnDeactive stay armed and repeat.
    if (moment == RefEvent::OnHit || moment == RefEvent::OnHitEnd) armed_ = RefEvent::None;
    switch (ActionIs) {
        case RefAction::Active: return do_active();
        case RefAction::Deactive: return do_deactive();
        case RefAction::Fire: return do_fire();
        case RefAction::Suicide: return do_suicide();
        case RefAction::Die: return do_die();
        case RefAction::CameraShake: return do_shake();
        case RefAction::None: return;
    }
}

void FN_Event::SetShown(bool shown) const {
    for (const auto& listed : ObjectList) listed->SetActive(shown);
    for (const auto& renderer : RendererList) renderer->SetEnabled(shown);
    for (const auto& collider : ColliderList) collider->SetEnabled(shown);
    for (const auto& particles : ParticleSystemList) particles->emission = shown;
}

void FN_Event::do_fire() const {
    if (!owner->Projectile) return;
    for (const auto& part : ProjectileList) part->Fire(*owner->Projectile, &object(), 0);
}

void FN_Event::do_shake() const {
    if (ShakeValues) ShakeValues->ShakeCamera();
}

void FN_Event::TellAttacker(const char* message) const {
    if (owner->Projectile) owner->Projectile->TellAttacker(message);
}
