/*
 * Turns billboards, spinners and a wireframe switch from callbacks once a frame or once a render.
 * A billboard rebuilds its rotation from the camera in each Update, in a fixed order: look, front
 * axis, upright, roll. Only its two roll angles outlive the frame. The spinner instead keeps its
 * whole angle and writes it back over the object's rotation.
 */
#include "battle_fx/animations/turning.h"

#include "battle_client/battle_timer.h"
#include "core/random.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"

using engine::Vec3;

namespace {

/// Degrees per second.
constexpr float kSpinSpeed = 100;
/// From facing with the forward axis to facing with each `AXIS_TYPE`.
constexpr std::array<Vec3, 6> kFrontTurns{
    {{0, 0, 0}, {0, 180, 0}, {0, 270, 0}, {0, 90, 0}, {90, 0, 0}, {270, 0, 0}}};

}  // namespace

void FX_Billboard::Describe(engine::Schema<FX_Billboard>& schema) {
    FIELDS(cameraLookAt, fixedObjectUp, fixedStand, frontAxis, rotationMode, rotationAxis,
           rotationValue);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FX_Billboard);

void FX_Billboard::UpdateBillboard() { rndValue = core::Random::Shared().Range(0, 360); }

void FX_Billboard::Update() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Object& eye = camera->object();
    // Without cameraLookAt the target lies straight against the camera's forward direction, so
    // such billboards stay parallel wherever they are on screen.
    object().LookAt(cameraLookAt ? eye.Position() : object().Position() - eye.Forward(),
                    fixedObjectUp ? object().Up() : eye.Up());

    engine::Quat rotation = object().Rotation();
    if (core::HasIndex(kFrontTurns, ToInt(frontAxis)))
        rotation *= engine::Euler(kFrontTurns[ToInt(frontAxis)]);
    // Dropping the x angle comes before the roll, which would otherwise lose its own x part.
    if (fixedStand) rotation = engine::Euler(engine::EulerAngles(rotation) * Vec3(0, 1, 1));
    if (rotationMode == ROTATION::ROTATE)
        totalRotationValue += BiTimer::GetDeltaTime() * rotationValue;
    if (rotationMode != ROTATION::NONE) {
        const Vec3 axis(rotationAxis == AXIS::X, rotationAxis == AXIS::Y, rotationAxis == AXIS::Z);
        // The axis holds one 1 and two 0s: Z with 90 degrees gives (0, 0, 90).
        rotation *=
            engine::Euler(axis * (rotationMode == ROTATION::RND ? rndValue : totalRotationValue));
    }
    object().SetRotation(rotation);
}

void Rotate::Describe(engine::Schema<Rotate>& schema) {
    // Its turn in the world climbs to the root each frame.
    schema.Costs(engine::Climbing(engine::kRunningKind, 4));
}
REGISTER_COMPONENT(Rotate);

void Rotate::Update() {
    // The angle wraps at 360: 359 plus 0.05 s at 100 degrees per second is 364, kept as 4.
    angle.y = engine::Repeat(angle.y + engine::Time::Delta() * kSpinSpeed, 360);
    object().SetRotation(engine::Euler(angle));
}

void RT_WireRender::Describe(engine::Schema<RT_WireRender>& schema) {
    HANDLERS(OnPreRender, OnPostRender);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(RT_WireRender);

void RT_WireRender::OnPreRender() { engine::Renderer::SetWireframe(IsEnabled()); }

// The switch belongs to the renderer, not to this camera, so it goes off again before another
// camera draws.
void RT_WireRender::OnPostRender() { engine::Renderer::SetWireframe(false); }
