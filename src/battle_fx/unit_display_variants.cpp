/*
 * Overrides the standard display set where a model's attack, death or shadow works differently.
 * One variant answers a dash attack by sending "StopMove" with the destination, speed and duration
 * to the unit. Another drives a death layer beside the usual triggers, and a third redirects
 * shadow settings to a separate renderer. The animation overrides share an order: pending triggers
 * are cleared first and the new one is set last.
 */
#include "battle_fx/unit_display_variants.h"

#include "engine/templates/schema.h"

using engine::ShadowMode;

void DiSetUnit_Banshee::Describe(engine::Schema<DiSetUnit_Banshee>& schema) {
    schema.Inherit<DiSetUnit>();
    FIELDS(MaxDashSpeed, DashDuration);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(DiSetUnit_Banshee);

bool DiSetUnit_Banshee::CheckSpecialAction(SpecialAction action,
                                           const std::vector<engine::Argument>& arguments) {
    // The count is checked before either argument is read. False leaves the approach to the
    // caller.
    if (action != SpecialAction::DashAttack || arguments.size() < 2) return false;
    const auto dasher = engine::ArgumentAs<engine::Ref<Object>>(arguments[0]);
    if (!dasher) return false;
    const SA_DashInfo dash{engine::ArgumentAs<Vec3>(arguments[1]), MaxDashSpeed, DashDuration};
    dasher->Send("StopMove", dash);
    return true;
}

// Unlike the standard one, it leaves a pending "Move" set.
void DiSetUnit_Banshee::Play_Animation(const std::string& trigger) {
    ResetPendingTriggers();
    if (IsRepeatedMove(trigger)) return;
    ResetLastTrigger();
    // The variant is chosen before the trigger is set, so the clip starts with it.
    if (trigger == "Attack") ChooseAttack();
    SetTrigger(trigger);
}

void DiSetUnit_ReconWing::Describe(engine::Schema<DiSetUnit_ReconWing>& schema) {
    schema.Inherit<DiSetUnit>();
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(DiSetUnit_ReconWing);

void DiSetUnit_ReconWing::Play_Animation(const std::string& trigger) {
    ResetPendingTriggers();
    ResetLastTrigger();
    if (trigger == "Die") SetDead(1);
    SetTrigger(trigger);
}

void DiSetUnit_ReconWing::Reset() {
    DiSetUnit::Reset();
    // Without this, a reused model would start with its death layer at full weight.
    SetDead(0);
}

void DiSetUnit_ReconWing::SetDead(float dead) {
    animator->SetFloat("IsDead", dead);
    animator->SetLayerWeight(1, dead);
}

void DiSetUnit_UseShadowModel::Describe(engine::Schema<DiSetUnit_UseShadowModel>& schema) {
    schema.Inherit<DiSetUnit>();
    FIELDS(shadowModel);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(DiSetUnit_UseShadowModel);

void DiSetUnit_UseShadowModel::SetShadowCastMode(ShadowMode mode) {
    RestoreMaterials();
    // `On` becomes `ShadowsOnly`, which casts a shadow without drawing the extra model;
    // `GetShadowCastMode` translates it back.
    shadowModel->shadow = mode == ShadowMode::On ? ShadowMode::ShadowsOnly : mode;
}

ShadowMode DiSetUnit_UseShadowModel::GetShadowCastMode() const {
    return shadowModel->shadow == ShadowMode::ShadowsOnly ? ShadowMode::On : ShadowMode::Off;
}

void DiSetUnit_UseShadowModel::PlayDie() {
    BeginDissolve();
    shadowModel->shadow = ShadowMode::Off;
}
