// One frame's widget quads in world space, and the GPU buffers that they are drawn from.
#pragma once

#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <vector>

#include "engine/render/gl_object.h"
#include "engine/render/texture.h"
#include "toolkit/drawing/geometry.h"

namespace toolkit {

/// The part of the world that a panel's widgets show in.
struct Clip {
    static constexpr float kFar = 1e9f;

    Rect area{glm::vec2(-kFar), glm::vec2(kFar)};
    /// The width of the strips inside the edges over which widgets fade out.
    glm::vec2 softness{0.0f};

    bool operator==(const Clip&) const = default;
};

/// A run of quads that one draw call covers.
struct Batch {
    std::shared_ptr<engine::Texture> texture;
    /// Atlas pages are; pictures loaded at run time are not.
    bool premultiplied = true;
    Clip clip;
    int layer = 0;
    int render_queue = 0;
    int first_quad = 0;
    int quad_count = 0;
};

class QuadBuffer {
public:
    void Clear();
    void Add(const Quad& quad, const glm::mat4& to_world, glm::vec4 tint, bool gray);
    int QuadCount() const { return static_cast<int>(vertices_.size() / 4); }

    void Draw(const Batch& batch, const glm::mat4& view_projection);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::u8vec4 color;
        float gray;
    };

    void Bind();
    void UploadIndices();

    std::vector<Vertex> vertices_;
    bool uploaded_ = false;
    int indexed_quads_ = 0;
    engine::GlObject layout_{engine::GlObject::Kind::VertexArray};
    engine::GlObject vertex_buffer_{engine::GlObject::Kind::Buffer};
    engine::GlObject index_buffer_{engine::GlObject::Kind::Buffer};
};

}  // namespace toolkit
