// A widget that is swiped aside, and a probe that logs the touches it gets.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class SpringPosition;
}

/// Its target fades with its distance from the centre. Let go within `criticalPoint` it springs
/// back; beyond that it coasts on.
class NU_DragPanel : public engine::Component {
public:
    /// Ends the coasting at whole units and full opacity.
    void CancelMovement();

    static void Describe(engine::Schema<NU_DragPanel>& schema);

private:
    void Update() override;
    void LateUpdate() override;
    void OnPress(bool pressed);
    void OnDrag();

    void Grab();
    void Release();
    /// Where the current touch meets the drag plane.
    std::optional<engine::Vec3> TouchPoint() const;
    void SetOpacity(float alpha);

    struct Plane {
        engine::Vec3 normal{0}, point{0};
    };

    engine::Ref<engine::Object> target;
    float momentumAmount = 35;
    float springStrength = 20;
    float criticalPoint = 500;
    engine::Curve alphaCurve;
    /// How much of a drag counts on each of the target's axes.
    engine::Vec3 scale{1, 0, 0};

    float momentum = 0;
    bool isDragging = false, useAlphaCurve = false;
    Plane hitPlane;
    engine::Vec3 lastPos{0};
    engine::Ref<toolkit::SpringPosition> springPos;
};

class NU_DragSpot : public engine::Component {
public:
    static void Describe(engine::Schema<NU_DragSpot>& schema);

private:
    void OnPress(bool pressed);
    void OnDragStart();
    void OnDragOver(engine::Ref<engine::Object> other);
    void OnDragOut(engine::Ref<engine::Object> other);
    void OnDrag(engine::Vec2 delta);
    void OnDragEnd();
    void OnDrop(engine::Ref<engine::Object> other);
};
