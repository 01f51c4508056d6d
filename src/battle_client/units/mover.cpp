/*
 * Turns the server's reports into a smooth glide. HeadFor works out from each report where the
 * unit should be and how long it has to get there, and Update moves the object towards that point
 * every frame. The stops end in Halt, which sets a last destination and clears isMoving. The glide
 * goes on after that, but speed changes and the walking animation no longer follow it.
 */
#include "battle_client/units/mover.h"

#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/units/unit.h"
#include "battle_fx/unit_display.h"
#include "connection/network_manager.h"
#include "engine/animation/animator.h"
#include "engine/objects/object.h"

using engine::Vec3;
using NetDefine::UNIT_STATE;

namespace {

constexpr float kCloseEnough = 1;
constexpr float kStopSeconds = 0.1f;

/// In seconds on `BiTimer::GetTime`.
float LocalSendTime(uint32_t sendTime) {
    // A time before the delta turns negative in the signed cast and is raised to 0: 900 - 1000 is
    // -100 ms, which gives 0 s.
    const auto milliseconds = static_cast<int32_t>(sendTime - CiNetworkMgr::ServerTimerDelta);
    return std::max(static_cast<float>(milliseconds) / 1000, 0.f);
}

void SetAnimationSpeed(const DiSetUnit& display, float speed) {
    if (display.animator) display.animator->speed = speed;
}

}  // namespace

void BiMover::Init() {
    Destination = Owner.object().Position();
    Velocity = Vec3(0);
    Duration = 0;
    MaxSpeedMultiplier = kCatchUp;
    isMoving = false;
}

void BiMover::Update() {
    engine::Object& object = Owner.object();
    const Vec3 position = object.Position();
    const Vec3 next =
        engine::SmoothDamp(position, Destination, Velocity, Duration,
                           Owner.Stats->movSpd * MaxSpeedMultiplier, BiTimer::GetDeltaTime());
    if (next != position) object.SetPosition(next);
    // The glide above also runs after a stop, so that the unit can settle on its last destination.
    if (!isMoving) return;
    const float walk = Owner.UnitData->defaultMoveSpeed;
    // Matches the steps to the real speed: moving at 3 with a default of 2 plays the animation 1.5
    // times as fast. A default of 0 would divide by zero, so it plays at normal speed.
    SetAnimationSpeed(*Owner.UnitData, walk > 0 ? glm::length(Velocity) / walk : 1);
}

void BiMover::SetForward(Vec3 netPos, uint32_t sendTime) {
    HeadFor(BiBattleInfo::GetForwardPosition(Owner.teamID, netPos), netPos, sendTime);
}

void BiMover::SetChase(Vec3 netPos, uint32_t sendTime, const BiUnit& target) {
    HeadFor(target.object().Position(), netPos, sendTime);
}

void BiMover::HeadFor(Vec3 goal, Vec3 netPos, uint32_t sendTime) {
    const float look_ahead = CiNetworkMgr::SyncDelay;
    // Only the direction of the goal counts, not its distance. At speed 2 with a delay of 0.5 s
    // the destination lies 1 beyond netPos.
    Destination = netPos + engine::Normalized(goal - netPos) * Owner.Stats->movSpd * look_ahead;
    // The time left until the unit is due there: sent at 10 s with a delay of 0.5 s and handled at
    // 10.2 s, it has 0.3 s.
    Duration = LocalSendTime(sendTime) + look_ahead - BiTimer::GetTime();
    MaxSpeedMultiplier = kCatchUp;
    isMoving = true;
}

void BiMover::ChangeMoveSpeed(Vec3 netPos, uint32_t sendTime, uint8_t state, const BiUnit* target) {
    // HeadFor would set a halted unit walking again.
    if (!isMoving) return;
    if (state == UNIT_STATE::CHASE && target) {
        SetChase(netPos, sendTime, *target);
    } else if (state == UNIT_STATE::CHASE || state == UNIT_STATE::MOVE) {
        SetForward(netPos, sendTime);
    }
}

bool BiMover::IsAlreadyAt(Vec3 point) const {
    return glm::distance(point, Owner.object().Position()) <= kCloseEnough;
}

void BiMover::Stop() { Stop(Owner.object().Position()); }

void BiMover::Stop(Vec3 destination, bool immediately) {
    if (immediately && !IsAlreadyAt(destination)) Owner.object().SetPosition(destination);
    // Checked again after the possible jump, which leaves nothing to glide.
    Halt(destination, kCatchUp, IsAlreadyAt(destination) ? 0 : kStopSeconds);
}

void BiMover::Stop(Vec3 destination, float maxSpeed, float duration) {
    if (duration == 0) Stop(destination);
    Halt(destination, maxSpeed, duration);
}

void BiMover::Halt(Vec3 destination, float maxSpeed, float duration) {
    // A gap of up to kCloseEnough is dropped, so that the unit does not slide a tiny way after
    // stopping.
    Destination = IsAlreadyAt(destination) ? Owner.object().Position() : destination;
    Duration = duration;
    MaxSpeedMultiplier = maxSpeed;
    isMoving = false;
    // Update leaves the animation speed alone once isMoving is false, so it is put back here.
    SetAnimationSpeed(*Owner.UnitData, 1);
}
