// A picture in memory, and a sprite: a picture with the border that it is sliced at.
#pragma once

#include "core/bytes.h"
#include "engine/render/image.h"
#include "toolkit/rect.h"

namespace toolkit {

/// An image whose colours are multiplied by their alpha, which lets filters average them.
struct Bitmap : engine::Image {
    using Image::Image;

    /// Reads PNG, JPEG or SVG. Throws `core::ParseError`.
    static Bitmap Decode(core::ByteSpan file);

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
