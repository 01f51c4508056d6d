// The touch area over the lobby's model: a sideways drag turns it, an upward one zooms the camera
// along its clip, and a tap makes it react.
#pragma once

#include "engine/engine.h"

namespace engine {
class Animator;
}
namespace toolkit {
class ProgressBar;
}

class UI_RotateZoom : public engine::Component {
public:
    /// From now on the camera on that object follows the zoom.
    void Init(engine::Object& goCam);
    void Reset() { target->SetLocalScale({1, 1, 1}); }

    static void Describe(engine::Schema<UI_RotateZoom>& schema);

private:
    void Update() override;
    void OnPress(bool pressed);
    void OnClick();
    void OnDoubleClick();
    void OnDrag(engine::Vec2 delta);

    engine::Ref<engine::Object> target;
    /// Degrees for each pixel dragged.
    float rotateSpeed = 1;
    /// The camera's smoothing time in seconds.
    float followSpeed = 0.5f;
    engine::Ref<toolkit::ProgressBar> pb_Zoom;

    engine::Ref<engine::Animator> camAnim;
    /// Positions in the camera's clip: the one that the finger asks for, and the one that is shown.
    float currentCurvePos = 1, followCurvePos = 1;
    float initVelocity = 0;
};
