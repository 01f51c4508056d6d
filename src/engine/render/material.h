// A shader and the values of its uniforms. Copy one to give a renderer its own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace core {
struct Node;
}

namespace engine {

class Material {
public:
    static constexpr const char* kMainTexture = "_MainTex";

    explicit Material(Shader* shader = nullptr) : shader(shader) {
        if (shader) shader->GiveDefaults(*this);
    }

    /// A map of `shader`, `queue`, `tiling` and the shader's properties, from "<name>.yaml" or
    /// given.
    static std::shared_ptr<Material> Load(AssetSource& assets, const std::string& name);
    static std::shared_ptr<Material> Read(const core::Node& description, AssetSource& assets);

    Shader* shader;

    /// The shader's, unless one was set.
    int RenderQueue() const {
        return queue_.value_or(shader ? shader->DefaultQueue() : kOpaqueQueue);
    }
    void SetRenderQueue(int queue) { queue_ = queue; }

    bool Has(std::string_view name) const {
        return floats_.contains(name) || vectors_.contains(name) || textures_.contains(name);
    }
    /// What was never set reads as 0, or for a colour as white.
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name = kMainTexture) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetVector(const std::string& name, Vec4 value) { vectors_[name] = value; }
    void SetColor(const std::string& name, Color value) { vectors_[name] = value.ToVec4(); }
    /// A null texture samples as white.
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture);

    /// The shader gets a texture's scale and offset as the vec4 "<name>_Tiling".
    Vec2 TextureScale(const std::string& name = kMainTexture) const { return Tiling(name); }
    Vec2 TextureOffset(const std::string& name = kMainTexture) const;
    void SetTextureScale(Vec2 scale, const std::string& name = kMainTexture);
    void SetTextureOffset(Vec2 offset, const std::string& name = kMainTexture);

    /// For telling apart materials that draw alike.
    template <typename Visit>
    void ForEachTexture(Visit visit) const {
        for (const auto& [name, texture] : textures_) visit(texture.get());
    }

    /// Uses the shader and sets its uniforms. Returns the first texture unit that is still free.
    int Apply() const { return Apply(*shader); }
    /// The same with another shader that reads these properties.
    int Apply(Shader& other) const;

private:
    template <typename T>
    using Properties = std::map<std::string, T, std::less<>>;

    Vec4 Tiling(const std::string& name) const;

    std::optional<int> queue_;
    Properties<float> floats_;
    Properties<Vec4> vectors_;
    Properties<std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
