/*
 * Holds a mesh's geometry in memory, copies it to OpenGL buffers when it is drawn, and derives
 * other meshes from it. Changes go through `Edit`, which marks the buffers stale and drops the
 * reach, the silhouette and the parts; each is worked out again when next asked for. The derived
 * meshes belong to this one, so references to them end with the next edit. `Draw` needs a current
 * OpenGL context, and it alone leads to an upload.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <bitset>

#include "core/error.h"
#include "core/numeric.h"
#include "engine/render/rendering.h"

namespace engine {
namespace {

// Locations 0 to 4 follow the order of the calls below. The pointers refer to the vertex buffer
// bound at the time, so this has to run after `Upload`, with the vertex array bound. Bytes are
// normalised: a colour of 255 arrives as 1, and bone 3 as 3/255. The last attribute spans `bone`,
// `team`, `glow` and `shine`, which lie next to each other.
void DeclareAttributes() {
    GLuint location = 0;
    const auto declare = [&](int size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    declare(3, GL_FLOAT, offsetof(Vertex, position));
    declare(3, GL_FLOAT, offsetof(Vertex, normal));
    declare(2, GL_FLOAT, offsetof(Vertex, uv));
    declare(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    declare(4, GL_UNSIGNED_BYTE, offsetof(Vertex, bone));
}

// Joins each corner to the next and the third back to the first: 5, 7, 9 gives 5-7, 7-9, 9-5. An
// edge that two triangles share comes twice. The indices have to make whole triangles, or the last
// would read past the end.
std::vector<uint32_t> EdgesOf(const std::vector<uint32_t>& triangles) {
    std::vector<uint32_t> edges;
    for (size_t i = 0; i < triangles.size(); ++i)
        edges.insert(edges.end(), {triangles[i], triangles[i % 3 == 2 ? i - 2 : i + 1]});
    return edges;
}

// Replaces the whole buffer and leaves it bound. A vertex array records the index buffer bound
// while it is, so the mesh's own has to be bound before this.
template <typename T>
void Fill(GLenum kind, GlObject& buffer, const std::vector<T>& contents) {
    buffer.Create();
    glBindBuffer(kind, buffer.Name());
    glBufferData(kind, contents.size() * sizeof(T), contents.data(), GL_STATIC_DRAW);
}

}  // namespace

// Clamping keeps the result within a byte, and the added half rounds to the nearest: 0.5 becomes
// 127.5 + 0.5 = 128, and 1 becomes 255.5, cut to 255.
glm::u8vec4 ToBytes(Color color) {
    return glm::u8vec4(
        Vec4(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)) * 255.0f +
        0.5f);
}

Mesh::Mesh(std::span<const Vec3> positions, std::span<const Vec2> uvs,
           std::span<const int> triangles) {
    for (size_t i = 0; i < positions.size(); ++i)
        geometry_.vertices.push_back({positions[i], kUp, i < uvs.size() ? uvs[i] : Vec2(0)});
    // Indices are checked while still signed, before they are stored as unsigned.
    const auto is_vertex = [&](int index) { return core::HasIndex(positions, index); };
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, is_vertex))
        throw core::Error("a mesh's triangles do not fit its vertices");
    geometry_.triangles.assign(triangles.begin(), triangles.end());
}

// Write through the reference before the mesh is next drawn or measured: a later write through a
// kept one would go unnoticed.
Geometry& Mesh::Edit() {
    stale_ = true;
    reach_.reset();
    silhouette_.reset();
    parts_.clear();
    part_meshes_.clear();
    return geometry_;
}

// Positions beyond the last vertex are ignored, and vertices beyond the last position stay where
// they are.
void Mesh::SetPositions(std::span<const Vec3> positions) {
    std::vector<Vertex>& vertices = Edit().vertices;
    for (size_t i = 0; i < std::min(positions.size(), vertices.size()); ++i)
        vertices[i].position = positions[i];
}

float Mesh::Reach() const {
    if (!reach_) {
        reach_ = 0;
        for (const Vertex& vertex : geometry_.vertices)
            reach_ = std::max(*reach_, glm::length(vertex.position));
    }
    return *reach_;
}

size_t Mesh::Bytes() const {
    size_t bytes =
        std::span(geometry_.vertices).size_bytes() + std::span(geometry_.triangles).size_bytes();
    // A part has few enough bones to be its own only part, so this goes one level deep.
    for (const auto& part : part_meshes_) bytes += part->Bytes();
    return bytes;
}

void Mesh::Draw(bool wireframe, int instances) {
    const bool is_new = layout_.Create();
    glBindVertexArray(layout_.Name());
    // The buffers hold either triangles or edges, so each change between filled and wireframe
    // uploads again.
    if (is_new || stale_ || wireframe != uploaded_edges_) Upload(wireframe);
    if (is_new) DeclareAttributes();
    Rendering::CountDrawCall(core::Count(geometry_.triangles) / 3 * instances);
    const GLenum mode = wireframe ? GL_LINES : GL_TRIANGLES;
    // A triangle's three corners become three edges of two indices each.
    const int indices = core::Count(geometry_.triangles) * (wireframe ? 2 : 1);
    if (instances == 1) {
        glDrawElements(mode, indices, GL_UNSIGNED_INT, nullptr);
    } else {
        glDrawElementsInstanced(mode, indices, GL_UNSIGNED_INT, nullptr, instances);
    }
}

// Vertices merge when their bone and exact position agree, and the first one's normal, uv and
// colour stay. A cube on one bone with 24 vertices, three at each corner, comes down to 8. Bones
// keep their numbers, as their list is copied whole.
Mesh& Mesh::Silhouette() {
    if (silhouette_) return *silhouette_;
    Geometry welded{.bones = geometry_.bones};
    std::map<std::tuple<uint8_t, float, float, float>, uint32_t> corners;
    for (const uint32_t index : geometry_.triangles) {
        const Vertex& vertex = geometry_.vertices[index];
        const auto [corner, is_new] = corners.try_emplace(
            {vertex.bone, vertex.position.x, vertex.position.y, vertex.position.z},
            welded.vertices.size());
        if (is_new) welded.vertices.push_back(vertex);
        welded.triangles.push_back(corner->second);
    }
    return *(silhouette_ = std::make_unique<Mesh>(std::move(welded)));
}

// When `Split` throws, no part has been stored yet, so the next call tries again. A mesh with too
// many bones for one draw but no triangles has no parts.
std::span<const MeshPart> Mesh::Parts() {
    if (parts_.empty()) Split();
    return parts_;
}

// First shares the triangles out among sets of bones, then builds a mesh for each set with its own
// numbering of vertices and bones.
void Mesh::Split() {
    if (geometry_.bones.size() <= Geometry::kBonesPerDraw) {
        parts_.push_back({this, {}});
        return;
    }
    struct Forming {
        std::bitset<Geometry::kMostBones> holds;
        std::vector<uint8_t> bones;
        std::vector<uint32_t> triangles;
    };
    std::vector<Forming> forming;
    const auto& corners = geometry_.triangles;
    // A shape moves with one bone, so the triangles of one bone follow each other: the part of the
    // one before is tried first, and a mesh of any size splits in one pass.
    size_t last = 0;
    for (size_t first = 0; first + 2 < corners.size(); first += 3) {
        std::array<uint8_t, 3> bones{};
        for (int corner = 0; corner < 3; ++corner)
            bones[corner] = geometry_.vertices[corners[first + corner]].bone;
        // Counts the bones that the triangle would add, a repeated one once. Bones 7, 7, 9 add one
        // to a part that holds 9, so a part of 23 bones still takes them.
        const auto wanted = [&](const Forming& part) {
            size_t more = 0;
            for (int corner = 0; corner < 3; ++corner) {
                const uint8_t bone = bones[corner];
                if (!part.holds[bone] && std::find(bones.begin(), bones.begin() + corner, bone) ==
                                             bones.begin() + corner)
                    ++more;
            }
            return more;
        };
        const auto takes = [&](const Forming& part) {
            return part.bones.size() + wanted(part) <= Geometry::kBonesPerDraw;
        };
        if (last >= forming.size() || !takes(forming[last])) {
            last = std::ranges::find_if(forming, takes) - forming.begin();
            // A new part has room for any triangle, and `last` is already its place.
            if (last == forming.size()) {
                if (forming.size() == Geometry::kMostParts)
                    throw core::Error("the mesh would be drawn in more than " +
                                      std::to_string(Geometry::kMostParts) +
                                      " parts: give the shapes that join its bones a mesh of their "
                                      "own, on a child");
                forming.emplace_back();
            }
        }
        Forming& part = forming[last];
        for (const uint8_t bone : bones) {
            if (part.holds[bone]) continue;
            part.holds[bone] = true;
            part.bones.push_back(bone);
        }
        part.triangles.insert(part.triangles.end(), corners.begin() + first,
                              corners.begin() + first + 3);
    }
    // For each vertex of the whole mesh, its place in the piece being built. A vertex used by
    // several parts is copied into each.
    constexpr uint32_t kNone = UINT32_MAX;
    std::vector<uint32_t> places(geometry_.vertices.size(), kNone);
    for (Forming& part : forming) {
        std::array<uint8_t, Geometry::kMostBones> local{};
        Geometry piece{.bones = {}};
        for (size_t place = 0; place < part.bones.size(); ++place) {
            // If the part's bones are 40 and 3, `local` turns 40 into 0 and 3 into 1.
            local[part.bones[place]] = static_cast<uint8_t>(place);
            piece.bones.push_back(geometry_.bones[part.bones[place]]);
        }
        for (const uint32_t index : part.triangles) {
            if (places[index] == kNone) {
                places[index] = static_cast<uint32_t>(piece.vertices.size());
                piece.vertices.push_back(geometry_.vertices[index]);
                piece.vertices.back().bone = local[piece.vertices.back().bone];
            }
            piece.triangles.push_back(places[index]);
        }
        // Clears only the entries this part used, so the cost follows its triangles and not the
        // whole mesh's vertices.
        for (const uint32_t index : part.triangles) places[index] = kNone;
        // The pointer kept in `parts_` stays good while this list grows, since each mesh is
        // allocated on its own.
        part_meshes_.push_back(std::make_unique<Mesh>(std::move(piece)));
        parts_.push_back({part_meshes_.back().get(), std::move(part.bones)});
    }
}

void Mesh::Upload(bool wireframe) {
    Fill(GL_ARRAY_BUFFER, vertices_, geometry_.vertices);
    if (wireframe) {
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, EdgesOf(geometry_.triangles));
    } else {
        Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, geometry_.triangles);
    }
    stale_ = false;
    uploaded_edges_ = wireframe;
}

}  // namespace engine
