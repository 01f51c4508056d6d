/*
 * Shows a unit's life bar after a hit and fades it out again. Hit moves hideTime ahead and fades
 * the bar in, LateUpdate keeps it on the unit and calls Hide once that time has come, and the end
 * of the reversed tween switches the object off. SetUnit has to run before SetInfo, which needs
 * both the target and the width saved there.
 */
#include "battle_hud/unit_bar.h"

#include "battle_client/battle_camera.h"
#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/units/unit.h"
#include "battle_fx/unit_display.h"
#include "engine/physics/collider.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"

namespace {

constexpr float kShownSeconds = 3, kFadeInSeconds = 0.3f, kFadeOutSeconds = 0.5f;
/// Between the unit's body and its bar, in world units.
constexpr float kGap = 0.5f;

}  // namespace

void PlaceOverField(engine::Object& widget, engine::Vec3 point) {
    toolkit::PlaceOver(widget, point, *BiCamera::Current, *BiBattleInfo::GetCurrentUICamera());
}

void UI_UnitHUD::Describe(engine::Schema<UI_UnitHUD>& schema) {
    FIELDS(thisWidget, pb_Life, sp_Life, tw_Alpha);
    HANDLERS(OnFinish_ReverseAlpha);
}
REGISTER_COMPONENT(UI_UnitHUD);

void UI_UnitHUD::SetUnit(engine::Ref<BiUnit> unit) {
    target = unit;
    // The unscaled width, so that repeated spawns do not multiply: a size of 2 on a width of 60
    // gives 120 each time.
    widgetSize = thisWidget->Width();
    unit->HUD = this;
}

void UI_UnitHUD::SetInfo(bool isEnemy, float size) {
    const auto* body =
        target->object().GetInChildren<engine::CapsuleCollider>(engine::Include::Inactive);
    const float distance = (body ? body->radius : 0) + kGap;
    // An enemy's bar sits up the screen from its unit, the player's own down. A radius of 1.5
    // gives a distance of 2.
    disVec = BiCamera::CurrentBattleCam->object().Up() * (isEnemy ? distance : -distance);
    sp_Life->SetColor(isEnemy ? col_Your : col_My);
    thisWidget->SetWidth(size * widgetSize);
    isHiding = false;
}

void UI_UnitHUD::Hit() {
    hideTime = BiTimer::GetTime() + kShownSeconds;
    if (object().IsActive()) return;
    isHiding = false;
    // Placed before it is activated, so that it does not appear where it was last.
    Follow();
    object().SetActive(true);
    tw_Alpha->duration = kFadeInSeconds;
    tw_Alpha->Restart();
}

void UI_UnitHUD::Hide() {
    if (std::exchange(isHiding, true)) return;
    // It goes on following its unit while it fades.
    hideTime += 1;
    tw_Alpha->duration = kFadeOutSeconds;
    tw_Alpha->PlayReverse();
}

void UI_UnitHUD::OnFinish_ReverseAlpha() {
    // A fade-in that finishes has an alpha above zero and leaves the bar on.
    if (tw_Alpha->Value() == 0) object().SetActive(false);
}

void UI_UnitHUD::LateUpdate() {
    if (!target) return;
    if (BiTimer::GetTime() >= hideTime) {
        // Hide has moved hideTime one second on, longer than the half-second fade, so this stops a
        // second fade once that time is over too.
        if (isHiding) return;
        Hide();
    }
    Follow();
}

void UI_UnitHUD::Follow() {
    pb_Life->SetValue(target->Stats->GetNormalizedLife());
    PlaceOverField(object(), target->UnitData->trHit->Position() + disVec);
}
