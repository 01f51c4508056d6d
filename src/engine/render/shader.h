// A named GPU program with the blending and depth rules that it is drawn under.
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/gl_object.h"

namespace engine {

/// A camera draws lower queues first.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kTransparentQueue = 3000;

class Material;

enum class Blend { Opaque, Alpha, Premultiplied, Additive };

/// Define each as a static object; that makes it known to `Find`.
class Shader {
public:
    struct Definition {
        std::string name;
        /// GLSL ES 3.00, without the version and precision lines.
        std::string vertex;
        std::string fragment;
        Blend blend = Blend::Opaque;
        bool depth_test = true;
        bool cull_back_faces = false;
        /// Without one, it follows from the blending.
        std::optional<int> queue;
        /// Gives a new material the properties that the shader reads.
        void (*defaults)(Material&) = nullptr;
    };

    explicit Shader(Definition definition);

    /// Null when there is none of that name.
    static Shader* Find(std::string_view name);

    const std::string& Name() const { return definition_.name; }
    int DefaultQueue() const {
        return definition_.queue.value_or(definition_.blend == Blend::Opaque ? kOpaqueQueue
                                                                             : kTransparentQueue);
    }
    void GiveDefaults(Material& material) const {
        if (definition_.defaults) definition_.defaults(material);
    }

    /// Compiles it on first use, and throws `core::Error` when that fails.
    void Use();

    /// These set a uniform of the shader in use. One that it does not have is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const glm::vec4& value);
    void Set(std::string_view uniform, const glm::mat4& value);
    void Set(std::string_view uniform, std::span<const glm::vec4> values);

private:
    void Link();
    int Location(std::string_view uniform);

    Definition definition_;
    GlObject program_{GlObject::Kind::Program};
    std::map<std::string, int, std::less<>> locations_;
};

}  // namespace engine
