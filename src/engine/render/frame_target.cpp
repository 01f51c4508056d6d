/*
 * Frames are drawn into one framebuffer with color and depth, and a second, single-sample one
 * receives the averaged color when samples are asked for. Present and Read both call Resolve
 * first, then copy from the framebuffer it leaves bound for reading. Either may leave another draw
 * target bound, so Bind is needed again before the next drawing.
 */
#include "engine/render/frame_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

FrameTarget::FrameTarget(glm::ivec2 size, int samples) : size_(size), multisampled_(samples > 0) {
    if (multisampled_) {
        resolved_.Create();
        glBindFramebuffer(GL_FRAMEBUFFER, resolved_.Name());
        Attach(resolved_color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
    }
    sampled_.Create();
    Bind();
    Attach(color_, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    Attach(depth_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
}

// Attaches to whichever framebuffer is bound, so the caller binds the right one first.
void FrameTarget::Attach(GlObject& buffer, unsigned attachment, unsigned format,
                         int samples) const {
    buffer.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    // With 0 samples this gives plain single-sample storage, so one call serves both cases.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void FrameTarget::Bind() { glBindFramebuffer(GL_FRAMEBUFFER, sampled_.Name()); }

void FrameTarget::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_.Name());
    if (!multisampled_) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.Name());
    // A blit from a multisampled source needs equal rectangles, so any stretching waits for
    // Present.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.Name());
}

void FrameTarget::Present(glm::ivec2 window_size) {
    Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, window_size.x, window_size.y,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

Image FrameTarget::Read() {
    Resolve();
    read_back_.resize(static_cast<size_t>(size_.x) * size_.y);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, read_back_.data());
    // OpenGL gives the bottom row first. One pass turns the rows over and makes them opaque.
    Image image(size_);
    for (int y = 0; y < size_.y; ++y) {
        // With 3 rows, y = 0 starts at 2 * size_.x, the last row received and the top of the
        // picture.
        const auto row = read_back_.begin() + static_cast<ptrdiff_t>(size_.y - 1 - y) * size_.x;
        std::transform(row, row + size_.x, &image.At(0, y), [](glm::u8vec4 pixel) {
            pixel.a = 255;
            return pixel;
        });
    }
    return image;
}

}  // namespace engine
