// A picture in memory, and a sprite: a picture with the border that it is sliced at.
#pragma once

#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "core/bytes.h"
#include "toolkit/rect.h"

namespace toolkit {

/// Top row first. Colours are multiplied by their alpha, which lets filters average them.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size) : size(size), pixels(size.x * size.y, glm::u8vec4(0)) {}

    /// Reads PNG, JPEG or SVG. Throws `core::ParseError`.
    static Bitmap Decode(core::ByteSpan file);

    glm::u8vec4& At(int x, int y) { return pixels[y * size.x + x]; }
    glm::u8vec4 At(int x, int y) const { return pixels[y * size.x + x]; }
    /// Outside the picture, the nearest pixel of its edge.
    glm::u8vec4 Clamped(int x, int y) const {
        return At(glm::clamp(x, 0, size.x - 1), glm::clamp(y, 0, size.y - 1));
    }

    /// Half as wide and high, rounded up.
    Bitmap Halved() const;
};

/// One pixel is one layout unit.
struct SpriteImage {
    Bitmap bitmap;
    Border border;

    /// The form in which sprites are packed. `Decode` throws `core::ParseError`.
    core::Bytes Encode() const;
    static SpriteImage Decode(core::ByteSpan bytes);
};

}  // namespace toolkit
