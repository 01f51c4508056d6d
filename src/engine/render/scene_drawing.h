// Turns the running renderers into a camera's draw calls. Internal to the engine.
#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"

namespace engine {

class SceneDrawing {
public:
    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);
    static void Collect(const Camera& camera, DrawList& calls);

private:
    void Begin(const Camera& camera);
    bool Sees(Vec3 center, float radius) const;
    bool SeesShadowOf(const Renderer::Sphere& bounds) const;
    /// Draws a renderer, or one part of its mesh as an instance (`Mesh::Parts`).
    static constexpr int kEveryPart = -1;
    void Draw(Renderer& renderer, int part = kEveryPart);
    /// Of the bones that `Shape` last gave, those that the part moves with.
    int BonesOf(const MeshPart& part) const;
    void AddBoneRows(const MeshPart& part, std::vector<Vec4>& rows) const;
    /// Adds one that `ShapesInWorld` to those before it, and draws them at the end of the batch.
    void Join(Renderer& renderer, const Material& material);
    /// Uses the material, and gives the shader this camera's values once.
    Shader& Use(const Material& material, Shader& shader);
    Shader& Use(const Material& material) { return Use(material, *material.shader); }
    /// What instances of one batch share: they differ only in their bones and `InstanceRows`.
    struct InstanceKind {
        const Mesh* mesh;
        const Shader* shader;
        std::vector<const Texture*> textures;
        Vec4 tiling;
        /// Of its finding in this camera's renderers; not part of the kind.
        int order = 0;
        bool operator==(const InstanceKind& other) const {
            return mesh == other.mesh && shader == other.shader && textures == other.textures &&
                   tiling == other.tiling;
        }
    };
    /// Hashes what `==` compares, so that a renderer finds its kind among this camera's at once.
    struct KindHash {
        size_t operator()(const InstanceKind* kind) const;
    };
    struct SameKind {
        bool operator()(const InstanceKind* a, const InstanceKind* b) const { return *a == *b; }
    };
    /// The mesh of one that is drawn as instances, a batch for each of its parts; null for one
    /// drawn on its own.
    static Mesh* InstancedMesh(Renderer& renderer, int queue);
    const InstanceKind* KindOf(const Mesh& part, const Material& material);
    /// Adds one part to the instances before it, and draws them at the end of the batch or when
    /// no more rows fit; or each part of a renderer drawn on its own, at once.
    void AddInstance(Renderer& renderer, const Material& material, Shader& instances, int only);
    void DrawInstances(const Material& material, Shader& instances);
    void DrawShadows();
    /// Casters with the same silhouette and as many bones, whose rows of bones follow each other.
    struct ShadowBatch {
        Mesh* silhouette = nullptr;
        int bones = 0;
        int instances = 0;
        std::vector<Vec4> rows;
    };
    struct SilhouetteHash {
        size_t operator()(const std::pair<const Mesh*, int>& key) const;
    };
    static void DrawShadowBatch(Shader& shader, ShadowBatch& batch);

    const Camera* camera_ = nullptr;
    Mat4 view_projection_{1};
    std::array<Vec4, 6> frustum_;
    Lighting lighting_;
    /// Set while a light casts shadows, with the matrix that flattens a caster onto the ground.
    const Light* shadow_light_ = nullptr;
    Mat4 flatten_{1};
    std::vector<Renderer*> casters_;
    std::vector<ShadowBatch> shadow_batches_;
    /// The place of each of `shadow_batches_` by its silhouette and bones.
    std::unordered_map<std::pair<const Mesh*, int>, int, SilhouetteHash> shadow_batch_places_;
    /// The shaders that have this camera's uniforms already.
    std::vector<const Shader*> prepared_;
    std::vector<Mat4> bones_;
    std::vector<Vec4> bone_rows_;
    /// The batch that `Join` collects.
    Mesh joined_;
    /// This camera's; a deque keeps the batches' addresses.
    std::deque<InstanceKind> kinds_;
    /// Each of `kinds_`, found by what it is.
    std::unordered_set<const InstanceKind*, KindHash, SameKind> kind_index_;
    /// What `AddInstance` collects: the mesh, the rows of each instance in turn, and how many.
    Mesh* instanced_ = nullptr;
    std::vector<Vec4> instance_rows_;
    int instances_ = 0;
};

}  // namespace engine
