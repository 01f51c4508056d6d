/*
 * Defines the one fog shader, which blends a flat colour over the scene, and gives access to it.
 */
#include "battle_fx/fog_shader.h"

#include "engine/render/scene_shaders.h"

namespace {

constexpr int kFogQueue = 2900;

// The texture is sampled by world position, so the fog stays fixed to the map as the camera moves.
// A level of 0.5 gives an alpha of 0.36.
constexpr const char* kFragment = R"(
uniform sampler2D _FOWTex;
uniform vec4 _FOWTex_ST, QDFogColor;
in vec3 v_world;
out vec4 color;
void main() {
    // Even unexplored ground stays readable.
    const float kThickest = 0.72;
    float level = texture(_FOWTex, v_world.xz * _FOWTex_ST.xy + _FOWTex_ST.zw).a;
    color = vec4(QDFogColor.rgb, level * kThickest);
})";

engine::Shader shader({.name = "QD/FOW",
                       .vertex = engine::UnlitVertexStage(),
                       .fragment = kFragment,
                       .blend = engine::Blend::Alpha,
                       .depth_test = false,
                       .queue = kFogQueue});

}  // namespace

engine::Shader& FogShader() { return shader; }
