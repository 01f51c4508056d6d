// The base of the components that draw something in the 3D scene with a material.
#pragma once

#include "core/named_enum.h"
#include "engine/objects/footprint.h"
#include "engine/objects/object.h"
#include "engine/render/material.h"

namespace engine {

class Camera;
class Mesh;
class SceneDrawing;

NAMED_ENUM(ShadowMode, int, Off, On, ShadowsOnly);

/// `SetEnabled` shows and hides it.
class Renderer : public Component {
public:
    ShadowMode shadow = ShadowMode::Off;

    /// What it draws with, which other renderers may be using too. It may be null.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// A material that can be changed for this renderer alone: a shared one is copied first.
    const std::shared_ptr<Material>& OwnMaterial();
    /// `OwnMaterial` then returns this very one.
    void SetOwnMaterial(std::shared_ptr<Material> material);

    /// Draws the edges of triangles instead of their faces, from now on.
    static void SetWireframe(bool on);
    static bool IsWireframe();

    /// Charges the load that built the objects under `root` for what drawing them will cost each
    /// frame: each camera among them draws each renderer among them, and what other loads built
    /// besides; a camera elsewhere draws them where there is none.
    static void ChargeDrawing(const Object& root);

    /// What drawing it, and its shadow, costs a camera each frame.
    void AddTo(Footprint& footprint) const override;

    static void Describe(Schema<Renderer>& schema);

protected:
    struct Sphere {
        Vec3 center{0};
        float radius = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// In the world. Nothing when there is nothing to draw.
    virtual std::optional<Sphere> Bounds() const = 0;
    /// The mesh as that camera is to see it. Appends the world matrix of each of its bones.
    virtual Mesh& Shape(const Camera& camera, std::vector<Mat4>& bones) = 0;
    /// Whether `Shape` is in the world already, with no bone but the identity: then renderers of
    /// one material that are drawn one after the other can be drawn in one call.
    virtual bool ShapesInWorld() const { return false; }
    /// What drawing it for one camera costs each frame, in the units of `core::WorkBudget`.
    virtual uint64_t DrawWork() const;
    /// What drawing its shadow for one camera costs each frame, when it casts one.
    virtual uint64_t ShadowWork() const { return DrawWork(); }

private:
    friend class SceneDrawing;
    template <typename>
    friend class Roster;

    /// For animation clips: the alpha of the material's "_TintColor".
    void SetAlpha(float alpha);

    std::shared_ptr<Material> material_;
    bool owns_material_ = false;
    /// Its place among the running renderers while it runs.
    size_t roster_place_ = 0;
};

}  // namespace engine
