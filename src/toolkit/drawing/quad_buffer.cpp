/*
 * Collects a frame's quads as world-space vertices and draws runs of them with one shader. The
 * first `Draw` after a `Clear` uploads the vertices, and later ones reuse them. `Add` does not
 * mark the upload as stale, so all quads have to be added before the frame's first draw. The index
 * pattern is the same for any quads, so indices are uploaded again only when there are more quads
 * than they cover.
 */
#include "toolkit/drawing/quad_buffer.h"

#include <GLES3/gl3.h>

#include "engine/render/rendering.h"

#include "engine/render/shader.h"

namespace toolkit {
namespace {

constexpr int kIndicesPerQuad = 6;
/// Stands in for a softness of 0, by which the shader could not divide.
constexpr float kHardEdge = 1e-6f;

// With `u_premultiplied` at 1 the texture's colours stay as they are; at 0 they are multiplied by
// their alpha, so both kinds suit the same blending. The clip fades by distance from the nearest
// edge over the softness: 4 units inside a softness of 10 gives 0.4, and anything outside gives 0.
engine::Shader widget_shader({.name = "Widgets",
                              .vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float gray;
uniform mat4 u_view_projection;
out vec2 v_world;
out vec2 v_uv;
out vec4 v_color;
out float v_gray;
void main() {
    gl_Position = u_view_projection * vec4(position, 1.0);
    v_world = position.xy;
    v_uv = uv;
    v_color = vec4(color.rgb * color.a, color.a);
    v_gray = gray;
})",
                              .fragment = R"(
uniform sampler2D u_texture;
uniform float u_premultiplied;
uniform vec4 u_clip;
uniform vec4 u_sharpness;
in vec2 v_world;
in vec2 v_uv;
in vec4 v_color;
in float v_gray;
out vec4 result;
void main() {
    vec4 color = texture(u_texture, v_uv);
    color.rgb *= max(color.a, u_premultiplied);
    color *= v_color;
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), v_gray);
    vec2 inside = min(v_world - u_clip.xy, u_clip.zw - v_world) * u_sharpness.xy;
    result = color * clamp(min(inside.x, inside.y), 0.0, 1.0);
})",
                              .blend = engine::Blend::Premultiplied,
                              .depth_test = false});

// With a buffer bound, OpenGL reads its pointer arguments as byte offsets into that buffer.
const void* ByteOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

void QuadBuffer::Clear() {
    vertices_.clear();
    uploaded_ = false;
}

void QuadBuffer::Add(const Quad& quad, const glm::mat4& to_world, glm::vec4 tint, bool gray) {
    // Clamped so that a bright tint cannot overflow a byte; the 0.5 rounds, so 0.5 becomes 128.
    const glm::u8vec4 color = glm::clamp(quad.color * tint, 0.0f, 1.0f) * 255.0f + 0.5f;
    // The matrix's third column is not needed, because a quad's local z is 0.
    const glm::vec3 right = to_world[0], up = to_world[1], origin = to_world[3];
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 local = quad.positions[i];
        vertices_.push_back(
            {origin + right * local.x + up * local.y, quad.uvs[i], color, gray ? 1.0f : 0.0f});
    }
}

void QuadBuffer::Draw(const Batch& batch, const glm::mat4& view_projection) {
    Bind();
    widget_shader.Use();
    widget_shader.Set("u_view_projection", view_projection);
    widget_shader.Set("u_premultiplied", batch.premultiplied ? 1.0f : 0.0f);
    widget_shader.Set("u_clip", glm::vec4(batch.clip.area.min, batch.clip.area.max));
    widget_shader.Set("u_sharpness",
                      glm::vec4(1.0f / glm::max(batch.clip.softness, kHardEdge), 0, 0));
    batch.texture->Bind(0);
    engine::Rendering::CountDrawCall(2 * batch.quad_count);
    // Indices already count from the start of the vertex buffer, so only the index offset moves:
    // quad 3 begins at byte 3 * 6 * 4 = 72.
    glDrawElements(GL_TRIANGLES, batch.quad_count * kIndicesPerQuad, GL_UNSIGNED_INT,
                   ByteOffset(batch.first_quad * kIndicesPerQuad * sizeof(uint32_t)));
    // Unbound so that an index buffer bound later elsewhere does not replace this one in the
    // vertex array.
    glBindVertexArray(0);
}

void QuadBuffer::Bind() {
    const bool is_new = layout_.Create();
    glBindVertexArray(layout_.Name());
    if (is_new) {
        vertex_buffer_.Create();
        index_buffer_.Create();
        // Both are bound while the vertex array is: it records the index buffer, and each
        // attribute records the vertex buffer bound when it is set.
        glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.Name());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_.Name());
        const auto attribute = [](GLuint location, int size, GLenum type, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                                  ByteOffset(offset));
        };
        attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
        attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        attribute(3, 1, GL_FLOAT, offsetof(Vertex, gray));
        // New buffers hold nothing, so both uploads are due again.
        indexed_quads_ = 0;
        uploaded_ = false;
    }
    if (uploaded_) return;
    // The vertex array does not restore this binding, unlike that of the index buffer, which
    // `UploadIndices` relies on.
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.Name());
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(),
                 GL_STREAM_DRAW);
    if (QuadCount() > indexed_quads_) UploadIndices();
    uploaded_ = true;
}

// Covers twice the present quads to leave room for growth: 100 quads index 200, and the next
// upload comes at 201.
void QuadBuffer::UploadIndices() {
    indexed_quads_ = 2 * QuadCount();
    std::vector<uint32_t> indices;
    for (int quad = 0; quad < indexed_quads_; ++quad) {
        // Quad 1 gives 4, 5, 6, 6, 7, 4. Where the last corner is repeated, the second triangle
        // has no area.
        for (const int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(4 * quad + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(),
                 GL_STATIC_DRAW);
}

}  // namespace toolkit
