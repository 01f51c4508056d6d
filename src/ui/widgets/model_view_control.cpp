/*
 * Turns drags into a rotation of the target or a position in the camera's clip. OnDrag moves only
 * currentCurvePos and the bar; Update lets followCurvePos trail after it and poses the camera
 * there. Init has to supply the camera's animator before the zoom shows.
 */
#include "ui/widgets/model_view_control.h"

#include "app/scenes/lobby_scene.h"
#include "engine/animation/animator.h"
#include "engine/render/screen.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"

namespace {

constexpr const char* kCameraClip = "Main_Camera_Ani";
constexpr float kRestingBarAlpha = 0.5f;
/// The drag, in layout units, that crosses the whole zoom.
constexpr float kZoomLength = 800;

}  // namespace

void UI_RotateZoom::Describe(engine::Schema<UI_RotateZoom>& schema) {
    FIELDS(target, rotateSpeed, followSpeed, pb_Zoom);
    HANDLERS(OnPress, OnClick, OnDoubleClick, OnDrag);
}
REGISTER_COMPONENT(UI_RotateZoom);

void UI_RotateZoom::Init(engine::Object& goCam) {
    Reset();
    currentCurvePos = followCurvePos = 1;
    pb_Zoom->SetValue(1);
    pb_Zoom->SetAlpha(kRestingBarAlpha);
    camAnim = goCam.Get<engine::Animator>();
    if (!camAnim) return;
    // At speed 0 the clip does not advance by itself, so each Play call acts as a seek to the
    // given position.
    camAnim->speed = 0;
    camAnim->Play(kCameraClip, 1);
}

void UI_RotateZoom::Update() {
    if (!camAnim) return;
    followCurvePos = engine::SmoothDamp(followCurvePos, currentCurvePos, initVelocity, followSpeed,
                                        engine::kNoSpeedLimit, engine::Time::Delta());
    camAnim->Play(kCameraClip, followCurvePos);
}

void UI_RotateZoom::OnPress(bool pressed) { pb_Zoom->SetAlpha(pressed ? 1 : kRestingBarAlpha); }
void UI_RotateZoom::OnClick() { SH_Main::Touch_Model(1); }
void UI_RotateZoom::OnDoubleClick() { SH_Main::Touch_Model(2); }

void UI_RotateZoom::OnDrag(engine::Vec2 delta) {
    // The larger component decides, and a tie turns the model, so one drag step never does both.
    if (std::abs(delta.x) >= std::abs(delta.y)) {
        return target->SetLocalRotation(target->LocalRotation() *
                                        engine::AngleAxis(-delta.x * rotateSpeed, engine::kUp));
    }
    // Pixels become layout units, so the same share of the screen zooms equally at each
    // resolution; 400 units move the position by 0.5.
    const float units = delta.y * toolkit::Root::kReferenceSize.y / engine::Screen::Height();
    currentCurvePos = engine::Clamp01(currentCurvePos + units / kZoomLength);
    pb_Zoom->SetValue(currentCurvePos);
}
