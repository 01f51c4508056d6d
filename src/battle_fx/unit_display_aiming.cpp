// How a unit's body, turret and gun turn. Angles are degrees.
#include "battle_fx/effect_tools.h"
#include "battle_fx/unit_display.h"

using engine::Vec3;

namespace {

/// From the seconds that a turn takes to the smoothing time of its spring.
constexpr float kSmoothingShare = 0.273f;
// Scales both turning times for the gun, so a `rotateTime` of 0.3 gives it 0.18 seconds.
constexpr float kGunTimeShare = 0.6f;
// The spring only creeps up on its goal, so a turn counts as done within one degree instead of
// waiting for equality.
constexpr float kArrivalAngle = 1;
/// The weight of the turning clip per degree a second.
constexpr float kWeightPerSpeed = 0.01f;

// Zero points along +z and angles grow towards +x: (1, 0, 1) gives 45 and (0, 0, -5) gives 180.
float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// Moves the goal to its nearest equivalent, so the turn takes the short way: from 350 to 10 it
// aims at 370, not back through 340 degrees. The result may therefore lie outside 0 to 360.
float Smooth(float current, float target, float& velocity, float turn_time) {
    return engine::SmoothDamp(current, current + engine::DeltaAngle(current, target), velocity,
                              turn_time * kSmoothingShare, engine::kNoSpeedLimit,
                              engine::Time::Delta());
}

bool IsNear(float a, float b) { return std::abs(engine::DeltaAngle(a, b)) < kArrivalAngle; }

}  // namespace

// Doubles as the test for a mode that turns: both `Look_` methods do nothing when this is null.
DiSetUnit::Step DiSetUnit::EndStep() const {
    switch (targetLookAtMode) {
        case LookAtMode::RotateBody: return &DiSetUnit::end_bodyrotate;
        case LookAtMode::RotateGunHouse: return &DiSetUnit::end_gunhouserotate;
        case LookAtMode::RotateBodyAndGunDir: return &DiSetUnit::end_bodyrotateandgundir;
        default: return nullptr;
    }
}

void DiSetUnit::Look_Target(Object* target) {
    // Null must not freeze a turn back that is already under way, so that one runs on to its end.
    if (!EndStep() || (!target && funcGunHouseRotate == EndStep())) return;
    initVelocity = initVelocity2 = 0;
    rotateTarget = target;
    funcGunHouseRotate =
        !target                                          ? &DiSetUnit::update_empty
        : targetLookAtMode == LookAtMode::RotateBody     ? &DiSetUnit::update_bodyrotate
        : targetLookAtMode == LookAtMode::RotateGunHouse ? &DiSetUnit::update_gunhouserotate
                                                         : &DiSetUnit::update_bodyrotateandgundir;
}

void DiSetUnit::Look_Forward(Vec3 position) {
    if (!EndStep() || funcGunHouseRotate == EndStep()) return;
    rotateTarget = nullptr;
    if (targetLookAtMode == LookAtMode::RotateGunHouse) {
        initVelocity = rotateEndAngle = 0;
    } else {
        // Only the sign of z counts: 20 gives 0 degrees and -20 gives 180. At zero there is no
        // side to face, so the body keeps its heading.
        rotateEndAngle = YawOf(position.z == 0 ? object().Forward() : Vec3(0, 0, position.z));
    }
    funcGunHouseRotate = EndStep();
}

float DiSetUnit::YawToTarget() const {
    // A target straight above or below leaves no level direction, so the goal becomes the present
    // heading.
    const Vec3 direction = FX::Horizontal(rotateTarget->Position() - object().Position());
    return YawOf(direction == Vec3(0) ? object().Forward() : direction);
}

bool DiSetUnit::TurnBody(float turn_time) {
    const float currentAngle =
        Smooth(YawOf(object().Forward()), rotateEndAngle, initVelocity, turn_time);
    object().SetRotation(engine::Euler({0, currentAngle, 0}));
    // Turning at 50 degrees a second gives the turning clip half weight, and either direction
    // counts alike.
    animator->SetLayerWeight(1, std::abs(initVelocity * kWeightPerSpeed));
    return IsNear(currentAngle, rotateEndAngle);
}

float DiSetUnit::TurnParameter(const char* name, float target, float& velocity, float turn_time) {
    const float angle = Smooth(animator->GetFloat(name), target, velocity, turn_time);
    animator->SetFloat(name, angle);
    return angle;
}

void DiSetUnit::update_bodyrotate() {
    if (!rotateTarget) {
        // `rotateEndAngle` keeps the last yaw, so the body finishes its turn to where the target
        // was.
        funcGunHouseRotate = EndStep();
        return;
    }
    rotateEndAngle = YawToTarget();
    TurnBody(rotateTime);
}

void DiSetUnit::end_bodyrotate() {
    if (!TurnBody(returnTime)) return;
    animator->SetLayerWeight(1, 0);
    funcGunHouseRotate = &DiSetUnit::update_empty;
}

void DiSetUnit::update_gunhouserotate() {
    if (!rotateTarget) {
        funcGunHouseRotate = EndStep();
        return;
    }
    // The turret's angle is relative to the body: a target at 100 degrees with the body at 30
    // gives 70.
    rotateEndAngle = YawToTarget() - YawOf(object().Forward());
    animator->SetFloat(
        "Angle",
        engine::Repeat(TurnParameter("Angle", rotateEndAngle, initVelocity, rotateTime), 360));
}

void DiSetUnit::end_gunhouserotate() {
    if (!IsNear(TurnParameter("Angle", rotateEndAngle, initVelocity, returnTime), rotateEndAngle))
        return;
    animator->SetFloat("Angle", 0);
    funcGunHouseRotate = &DiSetUnit::update_empty;
}

void DiSetUnit::update_bodyrotateandgundir() {
    update_bodyrotate();
    // `update_bodyrotate` has already switched to the end step, and there is no target left to
    // measure.
    if (!rotateTarget) return;
    const Vec3 aim = rotateTarget->Position() - trFire->Position();
    // Measured from the muzzle: a target 5 higher and 5 away on the level gives 45 degrees.
    const float elevation = glm::degrees(std::atan2(aim.y, glm::length(FX::Horizontal(aim))));
    TurnParameter("GunAngle", elevation, initVelocity2, rotateTime * kGunTimeShare);
}

void DiSetUnit::end_bodyrotateandgundir() {
    const bool body_arrived = TurnBody(returnTime);
    if (body_arrived) animator->SetLayerWeight(1, 0);
    const float gun = TurnParameter("GunAngle", 0, initVelocity2, returnTime * kGunTimeShare);
    // Body and gun arrive at different times, so both keep stepping until each is there.
    if (body_arrived && IsNear(gun, 0)) funcGunHouseRotate = &DiSetUnit::update_empty;
}
