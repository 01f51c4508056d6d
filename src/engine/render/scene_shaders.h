// The shaders of the 3D scene. docs/content.md lists them with their properties.
#pragma once

#include "engine/render/material.h"

namespace engine {

/// The vertex stage for an unlit shader of one's own on meshes and particles. It gives the fragment
/// stage `vec3 v_world`, `vec4 v_color`, and `vec2 v_uv` for sampling "_MainTex".
std::string UnlitVertexStage();

/// What a renderer without a material draws with: its vertex colours, lit.
const Material& DefaultMaterial();

/// Draws instances of a silhouette flattened onto the ground, each with its own bones: the rows of
/// "u_bones" hold "u_instance_bones" bones for each instance in turn, three rows a bone. The rows
/// stay within the least number of vertex uniforms that every device offers.
inline constexpr int kShadowBoneRows = 240;
Shader& ShadowShader();

/// A lit shader that draws instances of one mesh, each with its own bones and its own values of
/// "_Color", "_OutlineColor", "_OutlineThick", "_Matte" and "_VolumeOffset": "u_bones" holds
/// "u_instance_rows" rows for each instance in turn, three of those values (`InstanceRows`) and
/// three a bone. The other properties are the same for all. Null for a shader without one.
Shader* InstancesOf(const Shader& shader);
inline constexpr int kInstanceRows = kShadowBoneRows;
inline constexpr int kRowsOfInstanceValues = 3;
void InstanceRows(const Material& material, std::vector<Vec4>& rows);

}  // namespace engine
