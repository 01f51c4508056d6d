// Components that hand a rectangle of the interface to the material of their object's renderer.
#pragma once

#include "engine/engine.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine
namespace toolkit {
class Panel;
class Widget;
}  // namespace toolkit

/// The tutorial's overlay, dark but for the target's rectangle. "_RectOffset" gets that rectangle's
/// lower left corner and its size, on a viewport that runs from -1 to 1.
class NUFocus : public engine::Component {
public:
    /// Of the material's "_TintColor".
    float alpha() const;
    void SetAlpha(float alpha);

    static void Describe(engine::Schema<NUFocus>& schema);

    engine::Ref<toolkit::Widget> target;

private:
    void OnEnable() override { Update(); }
    void Update() override;

    engine::Ref<engine::Camera> _currentUICam;
};

/// Cuts a renderer to the view of the clipping panel around it. "_PanelSizeX" and "_PanelSizeY" get
/// the view's share of the screen, and "_PanelOffsetAndSharpness" its lower left corner on the
/// viewport and its size over its softness.
class NUClipper : public engine::Component {
private:
    void OnEnable() override;
    void LateUpdate() override;

    engine::Ref<toolkit::Panel> _panel;
};
