/*
 * Moves the battle's camera along the field by drags and glides, and shakes it. Create hangs the
 * main camera under a new rig: travel sets the position of the rig, while BiShake sets the local
 * placement of the camera, so neither overwrites the other. Change derives the range of travel
 * from the map's bounds, the tilt of the camera and the way the Queen's marker faces. While `stop`
 * is set, a glide owns the rig and drags do nothing, until Reset or Change clears it.
 */
#include "battle_client/battle_camera.h"

#include "app/layers.h"
#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_fx/shake_values.h"
#include "core/random.h"
#include "engine/render/camera.h"
#include "engine/templates/schema.h"

using engine::MaskOf;
using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr char kMainCameraTag[] = "MainCamera";
constexpr char kGlide[] = "springto";
constexpr float kNoiseRange = 100;

constexpr int kEffectLayer = 1, kWaterLayer = 4;
constexpr engine::LayerMask kFieldLayers = MaskOf(engine::kDefaultLayer) | MaskOf(kEffectLayer) |
                                           MaskOf(kWaterLayer) | MaskOf(QD::kUnitLayer) |
                                           MaskOf(QD::kProjectileLayer);

// Finds the camera by its tag. If the scene has no such object, one is created and tagged, so that
// the next search finds it.
engine::Camera& MainCamera() {
    Object* object = engine::World::FindByTag(kMainCameraTag);
    if (!object) {
        object = &Object::Create("Main Camera");
        object->tag = kMainCameraTag;
    }
    return object->GetOrAdd<engine::Camera>();
}

}  // namespace

REGISTER_COMPONENT(BiShake);

BiShake* BiShake::Create(BiShake* source, float mag, float rough, float fadeInDur, float fadeOutDur,
                         Vec3 posInflu, Vec3 rotInflu) {
    if (!source) return nullptr;
    if (!source->values) source->values = source->object().Add<FD_Shake>();
    FD_Shake& values = *source->values;
    values.magnitude = mag;
    values.roughness = rough;
    values.fadeInDuration = fadeInDur;
    values.fadeOutDurtaion = fadeOutDur;
    values.posInfluence = posInflu;
    values.rotInfluence = rotInflu;
    // A random starting place in the noise keeps successive shakes from following the same path.
    source->tick = core::Random::Shared().Range(-kNoiseRange, kNoiseRange);
    // With a fade-in, the shake starts silent and is sustained. Without one, it starts at full
    // strength, 1, and is already in its fade-out.
    source->sustain = fadeInDur > 0;
    source->currentFadeTime = source->sustain ? 0 : 1;
    source->SetEnabled(true);
    return source;
}

BiShake* BiShake::Create(BiShake* source, const FD_Shake& values) {
    return Create(source, values.magnitude, values.roughness, values.fadeInDuration,
                  values.fadeOutDurtaion, values.posInfluence, values.rotInfluence);
}

void BiShake::Stop(BiShake* source, Object& target) {
    if (!source) return;
    source->sustain = false;
    source->currentFadeTime = 0;
    target.ResetPlacement();
    source->SetEnabled(false);
}

void BiShake::UpdateShake(Object& target) {
    // An idle shake comes here on each update as well, which holds the camera at the origin of the
    // rig.
    if (CurrentState() == STATE::Inactive) return Stop(this, target);
    target.SetLocalPosition(CurrentShakePosition());
    target.SetLocalEuler(CurrentShakeRotation());
}

bool BiShake::IsFadingIn() const {
    // The order of the tests matters. A shake that was never started has no `values` yet, and
    // `sustain`, which is then false, keeps them from being read.
    return sustain && currentFadeTime < 1 && values->fadeInDuration > 0;
}

BiShake::STATE BiShake::CurrentState() const {
    if (IsFadingIn()) return STATE::FadingIn;
    if (IsFadingOut()) return STATE::FadingOut;
    return IsShaking() ? STATE::Sustained : STATE::Inactive;
}

Vec3 BiShake::CurrentShakePosition() { return NextFactor() * values->posInfluence; }

Vec3 BiShake::CurrentShakeRotation() { return NextFactor() * values->rotInfluence; }

Vec3 BiShake::NextFactor() {
    using engine::PerlinNoise;
    const Vec3 amt =
        Vec3(PerlinNoise(tick, 0), PerlinNoise(0, tick), PerlinNoise(tick, tick)) - 0.5f;
    const float delta = BiTimer::GetDeltaTime();
    const float fade_out = values->fadeOutDurtaion;

    if (IsFadingIn()) {
        currentFadeTime += delta / values->fadeInDuration;
    } else if (fade_out > 0) {
        // The fade-in is complete, so the fade-out begins. Without a fade-out time, a sustained
        // shake holds its strength until Stop is called.
        sustain = false;
    }
    // With a fade-out of 0.5 s and a frame of 0.1 s, a call takes 0.2 off the strength. A fade-out
    // time of zero ends the shake at once and avoids the division.
    if (!sustain) currentFadeTime = fade_out > 0 ? currentFadeTime - delta / fade_out : 0;
    tick += delta * values->roughness * roughMod * (sustain ? 1 : currentFadeTime);
    return amt * values->magnitude * magniMod * currentFadeTime;
}

void BiCamera::Describe(engine::Schema<BiCamera>& schema) {
    HANDLERS(OnDrag);
    schema.Handler("Shake", &BiCamera::OnShake);
}
REGISTER_COMPONENT(BiCamera);

Ref<BiCamera> BiCamera::Create(const Object& myQueen) {
    Current = MainCamera();
    Current->depth = -1;
    Current->field_of_view = CamFov;
    Current->culling_mask = kFieldLayers;

    Object& rig = Object::Create("CamRoot");
    Current->object().SetParent(&rig);
    // Drops the placement that the camera had in the scene, so that the rig alone decides where it
    // stands.
    Current->object().ResetPlacement();
    CurrentBattleCam = rig.Add<BiCamera>();
    CurrentBattleCam->shakeSource = rig.Add<BiShake>();
    // This comes last because Change casts rays through the camera, which must already have its
    // field of view and its place on the rig.
    CurrentBattleCam->Init(myQueen);
    return CurrentBattleCam;
}

void BiCamera::Init(const Object& myQueen) {
    object().SetPosition(CamPos);
    Change(myQueen);
}

void BiCamera::Change(const Object& myQueen) {
    const Object& bound =
        BiBattleInfo::GetAreaTrigger(TiArea::Team::None, TiArea::ID::Bound).front()->object();
    Up = myQueen.Forward().z > 0 ? 1 : -1;
    // The sign goes into the length, so CamBoundMin is the player's own end on either side. For
    // bounds centred on 0 with a length of 100, it is -50 when Up is 1 and 50 when Up is -1.
    const float half_length = Up * bound.LocalScale().z / 2;
    BiBattleInfo::CamBoundMin = bound.Position().z - half_length;
    BiBattleInfo::CamBoundMax = bound.Position().z + half_length;

    // The rotation has to be set before GroundOffset is called, since the rays turn with the rig.
    object().SetRotation(engine::Euler({CamRot.x, Up > 0 ? 0 : 180, CamRot.z}));
    // Here the lower edge of the view meets the player's own end. At the other limit, the upper
    // edge meets the far end.
    const float own_end = BiBattleInfo::CamBoundMin - GroundOffset(ViewportMin);
    const float far_end = BiBattleInfo::CamBoundMax - GroundOffset(ViewportMax);
    // For a player who faces -z the own end can have the larger z, and the clamp in OnDrag needs
    // the limits in ascending order.
    minZ = std::min(own_end, far_end);
    maxZ = std::max(own_end, far_end);
    SetZ(own_end);
    initPos = object().Position();
    stop = false;
}

float BiCamera::GroundOffset(Vec2 viewport_point) const {
    const Vec3 direction = Current->ViewportRay(viewport_point).direction;
    // Follows the ray from the rig's height down to y = 0. From a height of 80 with a direction of
    // (0, -0.8, 0.6), the ground is met 60 ahead. A level ray never meets it and yields 0.
    return direction.y == 0 ? 0 : -object().Position().y * direction.z / direction.y;
}

void BiCamera::SetZ(float z) {
    const Vec3 position = object().Position();
    object().SetPosition({position.x, position.y, z});
}

void BiCamera::Reset() {
    stop = false;
    StopRoutine(kGlide);
    object().SetPosition(initPos);
}

void BiCamera::OnDrag(Vec2 delta) {
    if (stop) return;
    const float z = std::clamp(object().Position().z - delta.y * Up, minZ, maxZ);
    SetZ(z);
    // The exact comparison works because the clamp returns the limit itself. The callback runs for
    // each drag that ends on the limit, not just for the one that reaches it.
    if (z == minZ && OnEndOfSouth) OnEndOfSouth();
    if (z == maxZ && OnEndOfNorth) OnEndOfNorth();
}

void BiCamera::SpringTo(Vec3 pos, float time) {
    if (CurrentBattleCam) CurrentBattleCam->CamAction_SpringTo(pos, time);
}

void BiCamera::CamAction_SpringTo(Vec3 pos, float time) {
    stop = true;
    // The rig stops short of `pos` by the distance at which the middle of the view meets the
    // ground, and keeps its height.
    camActionEndPos = {pos.x, object().Position().y, pos.z - GroundOffset(Vec2(0.5f))};
    // SmoothDamp carries its speed from frame to frame in this field, so a new glide must not
    // inherit that of the last one.
    initVelocity = Vec3(0);
    StartRoutine(springto(time), kGlide);
}

engine::Routine BiCamera::springto(float time) {
    // Arrival does not end the loop. It keeps the rig at the end position until `stop` is cleared
    // or the routine is stopped.
    while (stop) {
        object().SetPosition(engine::SmoothDamp(object().Position(), camActionEndPos, initVelocity,
                                                time, engine::kNoSpeedLimit,
                                                engine::Time::Delta()));
        co_await engine::NextFrame();
    }
}

void BiCamera::OnShake(const engine::Argument& values) {
    if (values.has_value()) Shake(engine::ArgumentAs<Ref<FD_Shake>>(values).get());
}

void BiCamera::Shake(const FD_Shake* values) {
    if (!values) return;
    if (!shakeSource) shakeSource = object().Add<BiShake>();
    BiShake::Create(shakeSource.get(), *values);
}

void BiCamera::Update() {
    if (shakeSource && Current) shakeSource->UpdateShake(Current->object());
}
