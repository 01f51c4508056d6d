// The off-screen picture that a frame is drawn into, at the screen's resolution.
#pragma once

#include "engine/render/gl_object.h"
#include "engine/render/image.h"

namespace engine {

class FrameTarget {
public:
    /// `samples` per pixel smooth the edges of models; 0 is none.
    FrameTarget(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return size_; }

    void Bind();
    /// Stretches the picture over the window.
    void Present(glm::ivec2 window_size);
    Image Read();

private:
    void Attach(GlObject& buffer, unsigned attachment, unsigned format, int samples) const;
    /// Averages the samples, and binds the result for reading.
    void Resolve();

    glm::ivec2 size_;
    /// Without samples there is nothing to average, and no `resolved_`.
    bool multisampled_;
    GlObject sampled_{GlObject::Kind::Framebuffer};
    GlObject resolved_{GlObject::Kind::Framebuffer};
    GlObject color_{GlObject::Kind::Renderbuffer};
    GlObject depth_{GlObject::Kind::Renderbuffer};
    GlObject resolved_color_{GlObject::Kind::Renderbuffer};
    /// What `Read` receives, bottom row first; kept to spare a large allocation each frame.
    std::vector<glm::u8vec4> read_back_;
};

}  // namespace engine
