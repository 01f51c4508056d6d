/*
 * Builds the GLSL source and default material values of the scene's shaders, and registers the
 * shaders as static objects when the program starts. Strings are joined in layers: a way of
 * finding bone rows, the shared attributes and helpers, then a body for lit or unlit drawing. The
 * single and the instanced lit shaders share one body, and macros make it read either uniforms or
 * rows of `u_bones`. `InstanceRows` writes the rows that those macros read, so the two must change
 * together.
 */
#include "engine/render/scene_shaders.h"

#include "engine/render/mesh.h"

namespace engine {
namespace {

/// The attributes and helpers of every scene shader, after the given way of finding the bone.
std::string VertexStage(const std::string& bones, const char* body) {
    // `bones` must come first, since `Bone()` uses the `u_bones` and `kFirstBoneRow` that it
    // declares. The bone index arrives as a byte scaled to 0..1, so multiplying by 255 and adding
    // 0.5 restores it before the cut to an integer. With a first row of 0, bone 2 takes rows 6, 7
    // and 8. Each is a row of an affine matrix, hence the row vector on the left.
    return bones + R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_surface;  // bone, team, glow, shine
uniform mat4 u_view_projection;

// Multiply a row vector by it.
mat3x4 Bone() {
    int first = kFirstBoneRow + int(a_surface.x * 255.0 + 0.5) * 3;
    return mat3x4(u_bones[first], u_bones[first + 1], u_bones[first + 2]);
}

// Meshes count v upwards, and pictures begin with their top row.
vec2 PictureUv(vec4 tiling) {
    vec2 uv = a_uv * tiling.xy + tiling.zw;
    return vec2(uv.x, 1.0 - uv.y);
}
)" + body;
}

std::string VertexStage(const char* body) {
    // Here the material's values are ordinary uniforms, so bone 0 starts at row 0 and the whole
    // array holds bones.
    return VertexStage("uniform vec4 u_bones[" + std::to_string(Geometry::kBonesPerDraw * 3) +
                           "];\nconst int kFirstBoneRow = 0;",
                       body);
}

// Instance i takes the rows after those of the i instances before it: first the values of its
// material, then its bones.
std::string InstancedVertexStage(const char* body) {
    // The macros carry the names of the uniforms in `kLitValues`, so `kLitVertex` compiles
    // unchanged. Don't add `kLitValues` here as well: the macros would rewrite its declarations
    // into invalid code. With four bones an instance has 3 + 4 * 3 = 15 rows, so instance 2 has
    // its values in rows 30 to 32 and its bone 1 in rows 36 to 38.
    return VertexStage("uniform vec4 u_bones[" + std::to_string(kInstanceRows) + R"(];
uniform int u_instance_rows;
#define kFirstBoneRow (gl_InstanceID * u_instance_rows + 3)
#define _Color u_bones[gl_InstanceID * u_instance_rows]
#define _OutlineColor u_bones[gl_InstanceID * u_instance_rows + 1]
#define _OutlineThick u_bones[gl_InstanceID * u_instance_rows + 1].w
#define _Matte u_bones[gl_InstanceID * u_instance_rows + 2].x
#define _VolumeOffset u_bones[gl_InstanceID * u_instance_rows + 2].y
)",
                       body);
}

// Lit per vertex: the models are faceted, and a software rasteriser pays dearly per pixel.
constexpr const char* kLitValues = R"(
uniform vec4 _Color, _OutlineColor;
uniform float _Matte, _OutlineThick, _VolumeOffset;
)";

// Ambient light goes from `u_bounce` for a normal facing down to `u_sky` for one facing up, and
// the sun is added by its angle. Glow replaces that light with a constant 1.25, so a vertex with a
// glow of 1 ignores the lighting. `v_added` is kept apart from `v_diffuse` because textures
// multiply only the latter. The lower bound of 0.001 keeps the base of `pow` positive, as its
// result is undefined for a negative one.
constexpr const char* kLitVertex = R"(
uniform vec4 u_eye, u_to_sun, u_sun, u_sky, u_bounce;
uniform vec4 _MainTex_Tiling;
out vec3 v_diffuse, v_added, v_local;
out vec2 v_uv;
out float v_team;
void main() {
    mat3x4 bone = Bone();
    vec3 normal = normalize(vec4(a_normal, 0.0) * bone);
    vec3 world = vec4(a_position, 1.0) * bone + normal * _VolumeOffset;
    vec3 to_eye = normalize(u_eye.xyz - world);
    vec3 light = mix(u_bounce.rgb, u_sky.rgb, normal.y * 0.5 + 0.5) +
                 u_sun.rgb * max(dot(normal, u_to_sun.xyz), 0.0);
    float highlight = pow(max(dot(normal, normalize(to_eye + u_to_sun.xyz)), 0.001), 16.0);
    float rim = 1.0 - abs(dot(normal, to_eye));
    v_diffuse = a_color.rgb * _Color.rgb * mix(light, vec3(1.25), a_surface.z);
    v_added = (u_sun.rgb * highlight + u_sky.rgb * rim * rim * 0.5) * a_surface.w * (1.0 - _Matte) +
              _OutlineColor.rgb * (0.3 + 0.7 * rim + 0.4 * _OutlineThick);
    v_local = a_position;
    v_uv = PictureUv(_MainTex_Tiling);
    v_team = a_surface.y;
    gl_Position = u_view_projection * vec4(world, 1.0);
})";

// These inputs must match the outputs of `kLitVertex` in name and type, or the program does not
// link.
std::string LitFragment(const char* body) {
    return std::string(R"(
in vec3 v_diffuse, v_added, v_local;
in vec2 v_uv;
in float v_team;
out vec4 color;
)") + body;
}

constexpr const char* kPlainFragment = "void main() { color = vec4(v_diffuse + v_added, 1.0); }";

constexpr const char* kTexturedFragment = R"(
uniform sampler2D _MainTex;
void main() { color = vec4(v_diffuse * texture(_MainTex, v_uv).rgb + v_added, 1.0); })";

// A `v_team` of 0 keeps the vertex colour alone, and 1 multiplies it by the whole texture.
constexpr const char* kUnitFragment = R"(
uniform sampler2D _Diffuse;
void main() {
    color = vec4(v_diffuse * mix(vec3(1.0), texture(_Diffuse, v_uv).rgb, v_team) + v_added, 1.0);
})";

// Cuts the model into cells 0.2 units wide in mesh space and gives each a pseudo-random number
// from 0 up to 1. At a level of 0.5, `left` is 0.6 less that number: cells from 0.6 up vanish,
// those above 0.4 show the edge colour, and the rest look whole. The factor 1.2 leaves room for
// the edge, so that level 1 shows none of it and level 0 discards everything.
constexpr const char* kDissolveFragment = R"(
uniform sampler2D _Diffuse;
uniform float _DissolveLevel;
uniform vec4 _EdgeColor;
void main() {
    vec3 cell = floor(v_local * 5.0 + 0.37);
    float left = _DissolveLevel * 1.2 - fract(sin(dot(cell, vec3(12.9, 78.2, 37.7))) * 437.585);
    if (left <= 0.0) discard;
    vec3 whole = v_diffuse * mix(vec3(1.0), texture(_Diffuse, v_uv).rgb, v_team) + v_added;
    color = vec4(left < 0.2 ? _EdgeColor.rgb : whole, 1.0);
})";

constexpr const char* kTintedFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
in vec4 v_color;
in vec2 v_uv;
out vec4 color;
void main() { color = texture(_MainTex, v_uv) * v_color * _TintColor; })";

// The mask is scaled about the middle of the mesh's texture space.
constexpr const char* kMaskedFragment = R"(
uniform sampler2D _MainTex, _MaskTex;
uniform vec4 _TintColor;
uniform float _MaskScale;
in vec4 v_color;
in vec2 v_uv;
out vec4 color;
void main() {
    vec2 mask_uv = (v_uv - 0.5) / max(_MaskScale, 0.001) + 0.5;
    float inside = float(mask_uv == clamp(mask_uv, 0.0, 1.0));
    color = texture(_MainTex, v_uv) * v_color * _TintColor;
    color.a *= texture(_MaskTex, mask_uv).a * inside;
})";

// Instance i takes its bones from the rows after those of the i instances before it.
std::string ShadowVertex() {
    // Its rows hold bones only, without the three rows of values that lit instances begin with.
    // With four bones each, bone 1 of instance 2 starts at row (2 * 4 + 1) * 3 = 27, and 240 rows
    // hold 20 instances.
    return "uniform vec4 u_bones[" + std::to_string(kShadowBoneRows) + "];" + R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 a_surface;  // bone, team, glow, shine
uniform mat4 u_view_projection;
uniform int u_instance_bones;
void main() {
    int first = (gl_InstanceID * u_instance_bones + int(a_surface.x * 255.0 + 0.5)) * 3;
    mat3x4 bone = mat3x4(u_bones[first], u_bones[first + 1], u_bones[first + 2]);
    gl_Position = u_view_projection * vec4(vec4(a_position, 1.0) * bone, 1.0);
})";
}

constexpr const char* kShadowFragment = R"(
uniform vec4 u_color;
out vec4 color;
void main() { color = u_color; })";

// A black outline colour adds nothing to the light, whatever the thickness.
void LitDefaults(Material& material) {
    material.SetColor("_Color", {});
    material.SetColor("_OutlineColor", {0, 0, 0});
    material.SetFloat("_Matte", 0);
    material.SetFloat("_OutlineThick", 0);
    material.SetFloat("_VolumeOffset", 0);
    material.SetTextureScale(Vec2(1));
}

void TexturedDefaults(Material& material) {
    LitDefaults(material);
    material.SetTexture(Material::kMainTexture, nullptr);
}

// The texture is `_Diffuse`, yet its coordinates still follow `_MainTex_Tiling`, which the shared
// vertex stage reads.
void UnitDefaults(Material& material) {
    LitDefaults(material);
    material.SetTexture("_Diffuse", nullptr);
}

void DissolveDefaults(Material& material) {
    UnitDefaults(material);
    // Level 1 is the whole model, so a new material starts undissolved.
    material.SetFloat("_DissolveLevel", 1);
    material.SetColor("_EdgeColor", {});
}

void TintedDefaults(Material& material) {
    material.SetColor("_TintColor", {});
    material.SetTexture(Material::kMainTexture, nullptr);
}

void MaskedDefaults(Material& material) {
    TintedDefaults(material);
    material.SetTexture("_MaskTex", nullptr);
    // At 1 the mask covers the texture space exactly; at 0.5 it would cover only 0.25 to 0.75,
    // with nothing drawn outside.
    material.SetFloat("_MaskScale", 1);
}

Shader::Definition Lit(const char* name, const char* fragment, void (*defaults)(Material&)) {
    return {.name = name,
            .vertex = VertexStage((std::string(kLitValues) + kLitVertex).c_str()),
            .fragment = LitFragment(fragment),
            .cull_back_faces = true,
            .defaults = defaults};
}

// The suffix keeps the name apart from the single shader's: the registry holds one shader a name,
// and a second would take the first one's place.
Shader::Definition LitInstances(const char* name, const char* fragment,
                                void (*defaults)(Material&)) {
    return {.name = std::string(name) + " instances",
            .vertex = InstancedVertexStage(kLitVertex),
            .fragment = LitFragment(fragment),
            .cull_back_faces = true,
            .defaults = defaults};
}

// Back faces stay visible, as culling is off unless a definition asks for it.
Shader::Definition Unlit(const char* name, const char* fragment, Blend blend,
                         void (*defaults)(Material&)) {
    return {.name = name,
            .vertex = UnlitVertexStage(),
            .fragment = fragment,
            .blend = blend,
            .defaults = defaults};
}

/// For billboards, which the ground would otherwise cut off.
Shader::Definition OverScene(Shader::Definition definition) {
    definition.depth_test = false;
    return definition;
}

// Constructing these needs no GL context, because a shader is compiled only when first used.
Shader plain(Lit("Lit", kPlainFragment, LitDefaults));
Shader textured(Lit("Textured", kTexturedFragment, TexturedDefaults));
Shader unit(Lit("Unit", kUnitFragment, UnitDefaults));
// An instanced twin must keep the fragment stage of its single shader, or a model would change its
// look when batched. `InstancesOf` pairs them.
Shader plain_instances(LitInstances("Lit", kPlainFragment, LitDefaults));
Shader unit_instances(LitInstances("Unit", kUnitFragment, UnitDefaults));
Shader dissolve(Lit("Dissolve", kDissolveFragment, DissolveDefaults));
Shader transparent(Unlit("Transparent", kTintedFragment, Blend::Alpha, TintedDefaults));
Shader additive(Unlit("Additive", kTintedFragment, Blend::Additive, TintedDefaults));
Shader smoke(OverScene(Unlit("Smoke", kTintedFragment, Blend::Alpha, TintedDefaults)));
Shader flare(OverScene(Unlit("Flare", kTintedFragment, Blend::Additive, TintedDefaults)));
Shader masked(Unlit("Masked", kMaskedFragment, Blend::Additive, MaskedDefaults));
Shader shadow({.name = "GroundShadow",
               .vertex = ShadowVertex(),
               .fragment = kShadowFragment,
               .blend = Blend::Alpha,
               .cull_back_faces = true});

}  // namespace

std::string UnlitVertexStage() {
    return VertexStage(R"(
uniform vec4 _MainTex_Tiling;
out vec3 v_world;
out vec4 v_color;
out vec2 v_uv;
void main() {
    v_world = vec4(a_position, 1.0) * Bone();
    v_color = a_color;
    v_uv = PictureUv(_MainTex_Tiling);
    gl_Position = u_view_projection * vec4(v_world, 1.0);
})");
}

// Built at the first call and shared from then on. It points at `plain`, so call it only once this
// file's statics are constructed.
const Material& DefaultMaterial() {
    static const Material material(&plain);
    return material;
}

Shader& ShadowShader() { return shadow; }

// Compares addresses, so a new instanced shader needs its own line here before anything is drawn
// with it.
Shader* InstancesOf(const Shader& shader) {
    if (&shader == &plain) return &plain_instances;
    if (&shader == &unit) return &unit_instances;
    return nullptr;
}

// Appends exactly `kRowsOfInstanceValues` rows, in the layout that the macros of
// `InstancedVertexStage` read; the instance's bones must follow directly. The outline's alpha is
// dropped to make room for the thickness in `w`, and the two zeros only fill up the last row. A
// material without `_Color` counts as white.
void InstanceRows(const Material& material, std::vector<Vec4>& rows) {
    const Vec4 outline = material.GetVector("_OutlineColor");
    rows.insert(rows.end(),
                {material.GetVector("_Color", Vec4(1)),
                 {Vec3(outline), material.GetFloat("_OutlineThick")},
                 {material.GetFloat("_Matte"), material.GetFloat("_VolumeOffset"), 0, 0}});
}

}  // namespace engine
