// The shaders of the 3D scene. docs/content.md lists them with their properties.
#pragma once

#include "engine/render/material.h"

namespace engine {

/// The vertex stage for an unlit shader of one's own on meshes and particles. It gives the fragment
/// stage `vec3 v_world`, `vec4 v_color`, and `vec2 v_uv` for sampling "_MainTex".
std::string UnlitVertexStage();

/// What a renderer without a material draws with: its vertex colours, lit.
const Material& DefaultMaterial();
Shader& ShadowShader();

}  // namespace engine
