/*
 * Keeps a shader's property values by name in three maps, one for each kind of value, and hands
 * them to a shader before a draw. The constructor has the shader give its defaults first, and
 * `Read` then tells a key's kind by the map that already holds it. A texture's scale and offset
 * are kept among the vectors under a name made from the texture's, so `Apply` passes them on like
 * any other vector.
 */
#include "engine/render/material.h"

#include "engine/templates/field_types.h"

namespace engine {
namespace {

constexpr const char* kTilingSuffix = "_Tiling";

// The maps' transparent order lets a `string_view` be looked up without making a string of it. A
// missing name gives the fallback and adds no entry.
template <typename T>
T ValueOr(const std::map<std::string, T, std::less<>>& values, std::string_view name, T fallback) {
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

}  // namespace

std::shared_ptr<Material> Material::Load(AssetSource& assets, const std::string& name) {
    return Read(assets.ReadYaml(name + ".yaml"), assets);
}

std::shared_ptr<Material> Material::Read(const Node& description, AssetSource& assets) {
    const Node& shader_name = description.At("shader");
    const auto material = std::make_shared<Material>(Shader::Find(shader_name.Text()));
    if (!material->shader) shader_name.Fail("there is no shader " + shader_name.Text());
    // `queue` and `tiling` are matched before the shader's own properties. The `shader` entry,
    // already read above, is told by its address, so that it does not fail as unknown.
    for (const Node& value : description.Entries()) {
        if (value.key == "queue") {
            material->SetRenderQueue(value.As<int>());
        } else if (value.key == "tiling") {
            // Since `SetTexture` keeps a tiling that is already there, this key may come before or
            // after the main texture's.
            material->SetTextureScale(ReadVector(value, 2));
        } else if (material->floats_.contains(value.key)) {
            material->SetFloat(value.key, value.As<float>());
        } else if (material->vectors_.contains(value.key)) {
            material->SetVector(value.key,
                                value.IsList() ? ReadVector(value, 4) : ReadColor(value).ToVec4());
        } else if (material->textures_.contains(value.key)) {
            material->SetTexture(
                value.key, value.Text().empty() ? nullptr : assets.Load<Texture>(value.Text()));
        } else if (&value != &shader_name) {
            value.Fail("the shader " + shader_name.Text() + " has no property " + value.key);
        }
    }
    return material;
}

float Material::GetFloat(std::string_view name) const { return ValueOr(floats_, name, 0.0f); }

Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
    return ValueOr(vectors_, name, fallback);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 color = GetVector(name, Vec4(1));
    return {color.r, color.g, color.b, color.a};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    return ValueOr(textures_, name, {});
}

// Writing the tiling back creates its entry where none was set, so that `Apply` sends (1, 1, 0, 0)
// for it.
void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    textures_[name] = std::move(texture);
    SetVector(name + kTilingSuffix, Tiling(name));
}

Vec4 Material::Tiling(const std::string& name) const {
    return GetVector(name + kTilingSuffix, {1, 1, 0, 0});
}

Vec2 Material::TextureOffset(const std::string& name) const {
    const Vec4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

// The scale is in x and y and the offset in z and w: a scale of (2, 3) set over (1, 1, 0.5, 0)
// gives (2, 3, 0.5, 0).
void Material::SetTextureScale(Vec2 scale, const std::string& name) {
    SetVector(name + kTilingSuffix, {scale, TextureOffset(name)});
}

void Material::SetTextureOffset(Vec2 offset, const std::string& name) {
    SetVector(name + kTilingSuffix, {TextureScale(name), offset});
}

int Material::Apply(Shader& other) const {
    other.Use();
    for (const auto& [name, value] : floats_) other.Set(name, value);
    for (const auto& [name, value] : vectors_) other.Set(name, value);
    int unit = 0;
    // Units go up from 0 in the order of the names, and a null texture takes one too. Two textures
    // get 0 and 1, and 2 is returned.
    for (const auto& [name, texture] : textures_) {
        (texture ? texture : Texture::White())->Bind(unit);
        other.Set(name, unit++);
    }
    return unit;
}

}  // namespace engine
