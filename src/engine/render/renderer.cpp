#include "engine/render/renderer.h"

#include "core/work_budget.h"
#include "engine/render/camera.h"
#include "engine/render/scene_drawing.h"
#include "engine/render/scene_shaders.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

bool wireframe = false;

/// What a renderer costs each camera every frame, in the units of `core::WorkBudget`, whatever it
/// draws: its culling, its uniforms and its draw call, which take 5 to 10 microseconds. A load's
/// budget of 256 Mi thus builds some 8,000 renderers for each camera, which draw in well under a
/// tenth of a second.
constexpr uint64_t kDrawCallWork = 32 << 10;
/// The renderers that a camera is charged for besides those of its own template: it draws the
/// whole world, which other loads fill, so it is charged as though they held four times what a
/// battle of the sample content holds (63). A load's budget thus builds some 30 cameras.
constexpr uint64_t kRenderersElsewhere = 256;
/// What a camera costs every frame besides the renderers of its own template: it clears its part
/// of the screen, sorts its draw calls and draws what other loads built.
constexpr uint64_t kCameraWork = kRenderersElsewhere * kDrawCallWork;

}  // namespace

void Renderer::Describe(Schema<Renderer>& schema) {
    FIELDS(shadow);
    schema.Field("material", &Renderer::material_);
    HANDLERS(SetAlpha);
}

void Renderer::OnEnable() { SceneDrawing::Add(*this); }

void Renderer::OnDisable() { SceneDrawing::Remove(*this); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    owns_material_ = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (!owns_material_ || !material_)
        SetOwnMaterial(std::make_shared<Material>(material_ ? *material_ : DefaultMaterial()));
    return material_;
}

void Renderer::SetOwnMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    owns_material_ = true;
}

void Renderer::SetAlpha(float alpha) {
    Material& material = *OwnMaterial();
    material.SetColor("_TintColor", material.GetColor("_TintColor").WithAlpha(alpha));
}

uint64_t Renderer::DrawWork() const { return kDrawCallWork; }

void Renderer::ChargeDrawing(const Object& root) {
    core::ChargeWork(Footprint::Of(root).FrameWork());
}

// One that casts a shadow is drawn again, flattened, for each camera that sees it; one that casts
// only its shadow is found and culled as one that is drawn.
void Renderer::AddTo(Footprint& footprint) const {
    if (shadow != ShadowMode::ShadowsOnly) footprint.drawing += DrawWork();
    if (shadow != ShadowMode::Off) footprint.drawing += ShadowWork();
}

uint64_t Footprint::FrameWork(uint64_t other_cameras) const {
    const uint64_t drawers = std::max<uint64_t>(cameras + other_cameras, 1);
    if (drawing > (UINT64_MAX >> 2) / drawers || cameras > (UINT64_MAX >> 2) / kCameraWork)
        return UINT64_MAX;
    return drawing * drawers + cameras * kCameraWork;
}

void Renderer::SetWireframe(bool on) { wireframe = on; }

bool Renderer::IsWireframe() { return wireframe; }

}  // namespace engine
