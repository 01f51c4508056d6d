// A picture in memory, and a sprite: a picture with the border that it is sliced at.
#pragma once

#include <functional>

#include "core/bytes.h"
#include "engine/render/image.h"
#include "toolkit/rect.h"

namespace toolkit {

/// An image whose colours are multiplied by their alpha, which lets filters average them.
struct Bitmap : engine::Image {
    using Image::Image;

    /// As `Image::Decode`. Throws `core::ParseError`.
    static Bitmap Decode(core::ByteSpan file, std::initializer_list<engine::ImageFormat> expected);

    /// Outside the picture, the nearest pixel of its edge.
    glm::u8vec4 Clamped(int x, int y) const {
        return At(glm::clamp(x, 0, size.x - 1), glm::clamp(y, 0, size.y - 1));
    }

    /// Half as wide and high, rounded up.
    Bitmap Halved() const;
    /// With the alpha divided out of the colours again.
    engine::Image Straightened() const;
};

/// One pixel is one layout unit.
struct SpriteImage {
    glm::ivec2 size{0};
    Border border;
    /// Slow; the atlas calls it when the sprite is first drawn.
    std::function<Bitmap()> paint;
};

}  // namespace toolkit
