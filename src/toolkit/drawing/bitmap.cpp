/*
 * Brings decoded images into premultiplied form, shrinks them by averaging, and turns them back
 * into plain colours.
 */
#include "toolkit/drawing/bitmap.h"

#include <algorithm>

namespace toolkit {
namespace {

// Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
glm::u8vec4 Premultiplied(glm::ivec4 color) {
    return {(glm::ivec3(color) * color.a + 127) / 255, color.a};
}

}  // namespace

Bitmap Bitmap::Decode(core::ByteSpan file, std::initializer_list<engine::ImageFormat> expected) {
    const Image image = Image::Decode(file, expected);
    Bitmap bitmap(image.size);
    std::ranges::transform(image.pixels, bitmap.pixels.begin(), Premultiplied);
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            // Starting at 2 makes the division by 4 round to the nearest. At an odd size,
            // `Clamped` repeats the last row or column.
            glm::ivec4 sum(2);
            for (int i = 0; i < 4; ++i) sum += Clamped(2 * x + i % 2, 2 * y + i / 2);
            half.At(x, y) = sum / 4;
        }
    }
    return half;
}

engine::Image Bitmap::Straightened() const {
    Image image = *this;
    for (glm::u8vec4& pixel : image.pixels) {
        // Alpha 0 would divide by zero. The limit keeps a colour larger than its alpha from
        // wrapping round in eight bits.
        if (pixel.a > 0) pixel = {glm::min(glm::ivec3(pixel) * 255 / int{pixel.a}, 255), pixel.a};
    }
    return image;
}

}  // namespace toolkit
