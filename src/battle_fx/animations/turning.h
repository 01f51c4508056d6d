// Components that keep turning their object, and the one that makes a camera draw wireframes.
#pragma once

#include "core/named_enum.h"
#include "engine/engine.h"

namespace FX {

NAMED_ENUM(AXIS_TYPE, int, AXIS_FORWARD, AXIS_BACK, AXIS_RIGHT, AXIS_LEFT, AXIS_UP, AXIS_DOWN);
/// No roll, a random one, or a steady spin.
NAMED_ENUM(ROTATION, int, NONE, RND, ROTATE);
NAMED_ENUM(AXIS, int, X, Y, Z);

}  // namespace FX

/// Keeps one side of its object towards the main camera.
class FX_Billboard : public engine::Component {
public:
    using AXIS_TYPE = FX::AXIS_TYPE;
    using ROTATION = FX::ROTATION;
    using AXIS = FX::AXIS;

    /// Draws a new random roll.
    void UpdateBillboard();

    static void Describe(engine::Schema<FX_Billboard>& schema);

private:
    void OnEnable() override { UpdateBillboard(); }
    void Update() override;

    /// It faces the camera's position instead of its view plane.
    bool cameraLookAt = false;
    bool fixedObjectUp = false;
    /// It stays upright.
    bool fixedStand = false;
    AXIS_TYPE frontAxis = AXIS_TYPE::AXIS_UP;
    ROTATION rotationMode = ROTATION::NONE;
    AXIS rotationAxis = AXIS::Z;
    /// Degrees per second.
    float rotationValue = 180;
    float rndValue = 0, totalRotationValue = 0;
};

/// Spins its object about the vertical, on the engine's time.
class Rotate : public engine::Component {
public:
    static void Describe(engine::Schema<Rotate>& schema);

private:
    void OnStart() override { angle = engine::EulerAngles(object().Rotation()); }
    void Update() override;

    engine::Vec3 angle{0};
};

/// On a camera's object.
class RT_WireRender : public engine::Component {
public:
    static void Describe(engine::Schema<RT_WireRender>& schema);

private:
    void OnPreRender();
    void OnPostRender();
};
