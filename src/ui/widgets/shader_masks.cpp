/*
 * Defines two fragment shaders and the components that feed them. NUFocus and NUClipper each turn
 * a widget's or panel's corners into viewport coordinates and write them as uniforms to their own
 * renderer's material. The uniform names in the shader text, in MaskDefaults and in the components
 * must agree, and so must the coordinate ranges: the focus shader works from -1 to 1, the clipping
 * one from 0 to 1.
 */
#include "ui/widgets/shader_masks.h"

#include "core/error.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_shaders.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "tutorial/tutorial_manager.h"

using engine::Vec2;

namespace {

// As a sharpness, this makes the edge fade in over a thousandth of the rectangle's side.
constexpr float kHardEdge = 1000;

// Mask puts this text in front of both fragment bodies, so a change here affects both shaders.
constexpr const char* kMaskInputs = R"(
uniform mat4 u_view_projection;
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
in vec3 v_world;
in vec4 v_color;
in vec2 v_uv;
out vec4 color;

// From -1 to 1.
vec2 ViewportPoint() {
    vec4 projected = u_view_projection * vec4(v_world, 1.0);
    return projected.xy / projected.w;
})";

// A point equals its own clamp only inside the rectangle, edges included; those fragments are
// discarded and leave the hole.
constexpr const char* kFocusFragment = R"(
uniform vec4 _RectOffset;
void main() {
    vec2 point = ViewportPoint() - _RectOffset.xy;
    if (point == clamp(point, vec2(0.0), _RectOffset.zw)) discard;
    color = _TintColor;
})";

// `share` runs from 0 to 1 across the rectangle. The distance to the nearer edge times the
// sharpness gives the fade, so at sharpness 10 the alpha is full from a tenth of the side inwards.
// Outside, the distance is negative and clamps to 0. The weaker axis wins.
constexpr const char* kClippedFragment = R"(
uniform float _PanelSizeX, _PanelSizeY;
uniform vec4 _PanelOffsetAndSharpness;
void main() {
    vec2 share = (ViewportPoint() * 0.5 + 0.5 - _PanelOffsetAndSharpness.xy) /
                 vec2(_PanelSizeX, _PanelSizeY);
    vec2 fade = clamp(min(share, 1.0 - share) * _PanelOffsetAndSharpness.zw, 0.0, 1.0);
    color = texture(_MainTex, v_uv) * v_color * _TintColor;
    color.a *= min(fade.x, fade.y);
})";

/// Until a component says otherwise, the overlay has no hole and the clip is the whole viewport.
void MaskDefaults(engine::Material& material) {
    material.SetColor("_TintColor", {});
    material.SetTexture(engine::Material::kMainTexture, nullptr);
    material.SetVector("_RectOffset", engine::Vec4(0));
    material.SetFloat("_PanelSizeX", 1);
    material.SetFloat("_PanelSizeY", 1);
    material.SetVector("_PanelOffsetAndSharpness", {0, 0, kHardEdge, kHardEdge});
}

engine::Shader::Definition Mask(const char* name, const char* fragment) {
    return {.name = name,
            .vertex = engine::UnlitVertexStage(),
            .fragment = std::string(kMaskInputs) + fragment,
            .blend = engine::Blend::Alpha,
            .depth_test = false,
            .defaults = MaskDefaults};
}

engine::Shader focus_shader(Mask("Focus", kFocusFragment));
engine::Shader clipped_shader(Mask("Clipped", kClippedFragment));

// Throws when the object has no renderer or the renderer no material, so callers can use the
// reference unchecked.
engine::Material& OwnMaterialOf(const engine::Object& object) {
    auto* renderer = object.Get<engine::Renderer>();
    if (!renderer || !renderer->OwnMaterial())
        throw core::Error(object.Path() + " has no material");
    return *renderer->OwnMaterial();
}

// Climbs to the topmost ancestor and searches down from there, inactive objects included; null
// when there is no event camera.
engine::Camera* CameraAround(const engine::Object& object) {
    const engine::Object* root = &object;
    while (root->Parent()) root = root->Parent();
    const auto* events = root->GetInChildren<toolkit::EventCamera>(engine::Include::Inactive);
    return events ? &events->GetCamera() : nullptr;
}

}  // namespace

void NUFocus::Describe(engine::Schema<NUFocus>& schema) { OPTIONAL_FIELDS(target); }
REGISTER_COMPONENT(NUFocus);

float NUFocus::alpha() const { return OwnMaterialOf(object()).GetColor("_TintColor").a; }

void NUFocus::SetAlpha(float alpha) {
    engine::Material& material = OwnMaterialOf(object());
    material.SetColor("_TintColor", material.GetColor("_TintColor").WithAlpha(alpha));
}

void NUFocus::Update() {
    // Without a target, a tutorial manager or a camera the material keeps the rectangle it last
    // got.
    if (!target || !TUTO::TManager::Instance()) return;
    if (!_currentUICam) _currentUICam = CameraAround(object());
    if (!_currentUICam) return;
    const auto corners = target->WorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. Viewport values of 0.25 and 0.75
    // become -0.5 and 0.5, hence an offset of -0.5 and a size of 1.
    const Vec2 low = Vec2(_currentUICam->WorldToViewport(corners[0])) * 2.f - 1.f;
    const Vec2 high = Vec2(_currentUICam->WorldToViewport(corners[2])) * 2.f - 1.f;
    OwnMaterialOf(object()).SetVector("_RectOffset", {low, high - low});
}

REGISTER_COMPONENT(NUClipper);

void NUClipper::OnEnable() {
    _panel = object().GetInParents<toolkit::Panel>();
    // Applies the clip at once instead of waiting for the end of the frame.
    LateUpdate();
}

void NUClipper::LateUpdate() {
    const toolkit::EventCamera* events = toolkit::EventCamera::Current();
    if (!_panel || !events || !_panel->Clips()) return;
    const engine::Camera& camera = events->GetCamera();
    // The pixel size is brought into layout units, the unit of clip_size, so that the divisions
    // below give plain shares.
    const Vec2 screen =
        Vec2(camera.PixelRect().z, camera.PixelRect().w) * toolkit::Root::UnitsPerPixel();
    const Vec2 size = _panel->clip_size, softness = _panel->clip_softness;
    // A side of 400 with a softness of 40 gives 10; a softness of 0 takes the hard edge and avoids
    // a division by zero.
    const Vec2 sharpness(softness.x > 0 ? size.x / softness.x : kHardEdge,
                         softness.y > 0 ? size.y / softness.y : kHardEdge);

    engine::Material& material = OwnMaterialOf(object());
    material.SetFloat("_PanelSizeX", size.x / screen.x);
    material.SetFloat("_PanelSizeY", size.y / screen.y);
    material.SetVector("_PanelOffsetAndSharpness",
                       {Vec2(camera.WorldToViewport(_panel->WorldCorners()[0])), sharpness});
}
