#include "engine/render/renderer.h"

#include "engine/render/scene_drawing.h"
#include "engine/render/scene_shaders.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

bool wireframe = false;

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

void Renderer::SetWireframe(bool on) { wireframe = on; }

bool Renderer::IsWireframe() { return wireframe; }

}  // namespace engine
