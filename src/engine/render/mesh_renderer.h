// Draws a mesh in one call, each of its parts moving with the object that is its bone.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

struct ReadContext;

class MeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    /// All of it moves with this object.
    void SetMesh(std::shared_ptr<Mesh> mesh);
    /// Appends one for each bone of the mesh.
    void BoneMatrices(std::vector<Mat4>& matrices) const;
    /// Its bones too, which every copy copies and maps to its own objects.
    void AddTo(Footprint& footprint) const override;

    static void Describe(Schema<MeshRenderer>& schema);

private:
    void Build(const ReadContext& context);
    std::optional<Sphere> Bounds() const override;
    Mesh& Shape(const Camera& camera, std::vector<Mat4>& bones) override;
    uint64_t DrawWork() const override;

    std::shared_ptr<Mesh> mesh_;
    std::vector<Ref<Object>> bones_;
    /// What a template's mesh was built from. Clones have neither.
    std::shared_ptr<const core::Node> shapes_;
    bool detail_ = false;
};

}  // namespace engine
