// Moves a unit between the server's reports, by gliding it to where it will be a moment later.
#pragma once

#include <cstdint>

#include "engine/math/math.h"

class BiUnit;

/// `netPos` is where the server saw the unit at `sendTime`, in milliseconds on its clock.
class BiMover {
public:
    /// How much faster than it walks a unit may catch up.
    static constexpr float kCatchUp = 1.5f;

    explicit BiMover(BiUnit& owner) : Owner(owner) {}

    void Init();
    void Update();

    void SetForward(engine::Vec3 netPos, uint32_t sendTime);
    void SetChase(engine::Vec3 netPos, uint32_t sendTime, const BiUnit& target);
    void ChangeMoveSpeed(engine::Vec3 netPos, uint32_t sendTime, uint8_t state,
                         const BiUnit* target);

    void Stop();
    /// A unit that is close enough stays where it is.
    void Stop(engine::Vec3 destination, bool immediately = true);
    /// A dash, at up to `maxSpeed` times the walking speed.
    void Stop(engine::Vec3 destination, float maxSpeed, float duration);

    engine::Vec3 Destination{0};
    engine::Vec3 Velocity{0};
    /// The spring's smoothing time in seconds.
    float Duration = 0;
    float MaxSpeedMultiplier = kCatchUp;
    bool isMoving = false;

private:
    void HeadFor(engine::Vec3 goal, engine::Vec3 netPos, uint32_t sendTime);
    bool IsAlreadyAt(engine::Vec3 point) const;
    void Halt(engine::Vec3 destination, float maxSpeed, float duration);

    BiUnit& Owner;
};
