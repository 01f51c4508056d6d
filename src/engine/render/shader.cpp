/*
 * Registers shaders by name, compiles them when first used, and sets their GL state and uniforms.
 * `Use` must come before `Set`, because `glUniform` calls write to the program in use. Uniform
 * locations are looked up once and then kept until the program is linked again.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "core/error.h"

namespace engine {
namespace {

constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr int kLogSize = 2048;

// A local static exists from its first use, so shaders defined as statics in other files can
// register in whatever order they are constructed.
std::map<std::string, Shader*, std::less<>>& Registry() {
    static std::map<std::string, Shader*, std::less<>> shaders;
    return shaders;
}

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* pieces[] = {kPreamble, source.c_str()};
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    char log[kLogSize] = "";
    glGetShaderInfoLog(shader, kLogSize, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached to the program, and goes with
    // it.
    glDeleteShader(shader);
    return log;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace

Shader::Shader(Definition definition) : definition_(std::move(definition)) {
    // Keeps the object's address, so the shader must stay where it is. The name comes from the
    // member, as the parameter has been moved from.
    Registry()[definition_.name] = this;
}

Shader* Shader::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

void Shader::Use() {
    if (program_.Create()) Link();
    glUseProgram(program_.Name());

    const Blend blend = definition_.blend;
    Switch(GL_BLEND, blend != Blend::Opaque);
    // Premultiplied colours already contain their alpha and are added unscaled. With an alpha of
    // 0.25, `Alpha` keeps 0.75 of what lies behind, while `Additive` keeps all of it.
    glBlendFunc(blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA,
                blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, definition_.depth_test);
    // Blended surfaces test depth but don't write it, so they don't hide what is drawn behind them
    // later. The mask stays as set, and clearing the depth buffer obeys it too.
    glDepthMask(blend == Blend::Opaque);
    Switch(GL_CULL_FACE, definition_.cull_back_faces);
}

void Shader::Link() {
    // Locations belong to one linked program and mean nothing in the next.
    locations_.clear();
    const GLuint program = program_.Name();
    std::string problems = Attach(program, GL_VERTEX_SHADER, definition_.vertex);
    problems += Attach(program, GL_FRAGMENT_SHADER, definition_.fragment);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[kLogSize] = "";
    glGetProgramInfoLog(program, kLogSize, nullptr, log);
    throw core::Error("The shader " + Name() + " does not compile: " + problems + log);
}

int Shader::Location(std::string_view uniform) {
    auto found = locations_.find(uniform);
    if (found == locations_.end()) {
        const std::string name(uniform);
        // A missing uniform gives -1, which is kept too; GL ignores a write to -1.
        found = locations_.emplace(name, glGetUniformLocation(program_.Name(), name.c_str())).first;
    }
    return found->second;
}

void Shader::Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }

void Shader::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }

void Shader::Set(std::string_view uniform, const glm::vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view uniform, std::span<const glm::vec4> values) {
    // `values` must not be empty, because `front` needs a first element.
    glUniform4fv(Location(uniform), values.size(), glm::value_ptr(values.front()));
}

void Shader::Set(std::string_view uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
