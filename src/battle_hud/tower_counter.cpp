/*
 * Counts down a build over its tower. SetInfo fixes the end time and an offset from the tower, and
 * LateUpdate then refreshes the counter and moves the widget until that time has passed. Hide then
 * reverses the alpha tween, whose finish handler switches the object off. SetUnit has to come
 * first, since SetInfo reads the target.
 */
#include "battle_hud/tower_counter.h"

#include "battle_client/battle_camera.h"
#include "battle_client/battle_timer.h"
#include "battle_client/units/unit.h"
#include "battle_fx/unit_display.h"
#include "battle_hud/unit_bar.h"
#include "core/format.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"

namespace {

/// Below the tower's edge, in world units.
constexpr float kDrop = 5;

}  // namespace

void UI_TowerCounter::Describe(engine::Schema<UI_TowerCounter>& schema) {
    FIELDS(pb_Round, lb_Count, tw_Alpha);
    HANDLERS(OnFinish_ReverseAlpha);
}
REGISTER_COMPONENT(UI_TowerCounter);

void UI_TowerCounter::SetUnit(engine::Ref<BiUnit> unit) {
    target = unit;
    unit->TowerCounter = this;
}

void UI_TowerCounter::SetInfo(float time, bool isEnemy) {
    const engine::Object& camera = BiCamera::CurrentBattleCam->object();
    const float radius = target->UnitData->hitRadius;
    // With a radius of 20 and a camera whose Right().x and Up().y are 1, this is (20, -25, 0); a
    // camera turned half round flips both signs.
    disVec = {camera.Right().x * radius, camera.Up().y * -(radius + kDrop), 0};
    endTime = BiTimer::GetTime() + time;
    duration = time;
    if (!isEnemy || target->UnitData->VisibleProxy) Show();
}

void UI_TowerCounter::Show() {
    if (object().IsActive() || BiTimer::GetTime() > endTime) return;
    isReversingAlpha = false;
    object().SetActive(true);
    tw_Alpha->Restart();
}

void UI_TowerCounter::Hide(bool playTween) {
    if (!object().IsActive()) return;
    if (!playTween) return object().SetActive(false);
    // LateUpdate asks again each frame after the end, and the flag lets the reverse start once.
    if (!std::exchange(isReversingAlpha, true)) tw_Alpha->PlayReverse();
}

void UI_TowerCounter::OnFinish_ReverseAlpha() {
    // A finish while the flag is clear, as after Show, leaves the counter visible.
    if (std::exchange(isReversingAlpha, false)) object().SetActive(false);
}

void UI_TowerCounter::LateUpdate() {
    if (!target) return;
    BiTimer::GetTime() <= endTime ? UpdateCounter() : Hide(true);
    PlaceOverField(object(), target->UnitData->object().Position() + disVec);
}

void UI_TowerCounter::UpdateCounter() {
    const float left = endTime - BiTimer::GetTime();
    // With 4 of 10 seconds left the value is 0.6. A zero duration counts as full and is not
    // divided by.
    pb_Round->SetValue(duration > 0 ? 1 - left / duration : 1);
    lb_Count->SetText(core::ToString(core::Truncate(left)));
}
