// Triangles to draw. The side from which a triangle's corners run clockwise is its front.
#pragma once

#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/gl_object.h"

namespace engine {

struct Vertex {
    /// In the space of its bone.
    Vec3 position{0};
    Vec3 normal = kUp;
    /// v runs upwards.
    Vec2 uv{0};
    glm::u8vec4 color{255};
    uint8_t bone = 0;
    /// Out of 255: how far it takes the team's colour, ignores the light, and reflects it.
    uint8_t team = 0, glow = 0, shine = 0;
};

struct Geometry {
    /// A vertex names its bone in one byte.
    static constexpr int kMostBones = 256;
    /// What one draw moves at once: a mesh of more bones is drawn in parts (`Mesh::Parts`).
    static constexpr int kBonesPerDraw = 24;
    /// The most parts a mesh is drawn in. A body of 90 joints takes 4, and 256 bones at best 11;
    /// a mesh whose triangles join bones in more sets than that is refused.
    static constexpr int kMostParts = 55;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> triangles;
    /// The objects that the vertices move with. Bone 0 is the renderer's own.
    std::vector<std::string> bones{"."};
};

glm::u8vec4 ToBytes(Color color);

class Mesh;

/// A share of a mesh's triangles that moves with `Geometry::kBonesPerDraw` of its bones at most,
/// and so is drawn in one call.
struct MeshPart {
    /// Its own vertices, whose bones are places in `bones`.
    Mesh* mesh = nullptr;
    /// The mesh's bone of each of the part's; empty where the part is the whole mesh.
    std::vector<uint8_t> bones;
};

class Mesh {
public:
    explicit Mesh(Geometry geometry = {}) : geometry_(std::move(geometry)) {}
    /// `uvs` may be empty. Throws `core::Error` for an index without a vertex.
    Mesh(std::span<const Vec3> positions, std::span<const Vec2> uvs,
         std::span<const int> triangles);

    const Geometry& Data() const { return geometry_; }
    /// For writing; it is uploaded again before the next draw.
    Geometry& Edit();
    /// Moves the first vertices, one for each position.
    void SetPositions(std::span<const Vec3> positions);
    /// How far any vertex is from the origin of its bone.
    float Reach() const;
    size_t Bytes() const;

    /// With the shader in use; several instances tell apart by `gl_InstanceID`.
    void Draw(bool wireframe = false, int instances = 1);
    /// The same triangles for a shader that reads only positions and bones. Faces share their
    /// corners here, which leaves about a third of the vertices.
    Mesh& Silhouette();
    /// The mesh itself while its bones fit one draw; otherwise parts of it, each triangle in the
    /// first that can take its bones. Built when first asked for after an edit. Throws
    /// `core::Error` past `Geometry::kMostParts`.
    std::span<const MeshPart> Parts();

private:
    void Upload(bool wireframe);
    void Split();

    Geometry geometry_;
    mutable std::optional<float> reach_;
    std::unique_ptr<Mesh> silhouette_;
    std::vector<MeshPart> parts_;
    std::vector<std::unique_ptr<Mesh>> part_meshes_;
    GlObject layout_{GlObject::Kind::VertexArray};
    GlObject vertices_{GlObject::Kind::Buffer};
    GlObject indices_{GlObject::Kind::Buffer};
    bool stale_ = true, uploaded_edges_ = false;
};

}  // namespace engine
