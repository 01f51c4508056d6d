/*
 * Ties each OpenGL name to a count of context changes. Create makes a name only when the object's
 * count differs from the current one, and the destructor deletes only under the same count.
 */
#include "engine/render/gl_object.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// Objects start at -1, so their first Create never matches.
int current_context = 0;

}  // namespace

GlObject::~GlObject() {
    // In a new context the old number may name another object, which deleting would destroy.
    if (context_ != current_context) return;
    switch (kind_) {
        case Kind::Texture: glDeleteTextures(1, &name_); break;
        case Kind::Buffer: glDeleteBuffers(1, &name_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
        case Kind::Program: glDeleteProgram(name_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    }
}

bool GlObject::Create() {
    if (context_ == current_context) return false;
    context_ = current_context;
    switch (kind_) {
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    }
    return true;
}

void GlObject::ContextChanged() { ++current_context; }

}  // namespace engine
