// Owns the name of one OpenGL object. Such objects are made on first use, so that everything that
// is drawn can also live where there is no window.
#pragma once

namespace engine {

class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Program, Framebuffer, Renderbuffer };

    explicit GlObject(Kind kind) : kind_(kind) {}
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    /// Makes the object unless the current context has it. True when it is new and needs filling.
    bool Create();
    unsigned Name() const { return name_; }

    /// The window reports each context that it opens or closes; names do not outlive theirs.
    static void ContextChanged();

private:
    Kind kind_;
    unsigned name_ = 0;
    int context_ = -1;
};

}  // namespace engine
