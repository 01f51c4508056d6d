#include "toolkit/drawing/bitmap.h"

#include <algorithm>
#include <cstring>

#include "core/error.h"
#include "core/numeric.h"

namespace toolkit {
namespace {

/// Width, height and the four borders, as little-endian 16-bit numbers. The pixels follow.
constexpr size_t kHeaderFields = 6;
constexpr size_t kHeaderBytes = kHeaderFields * 2;

glm::u8vec4 Premultiplied(glm::ivec4 color) {
    return {(glm::ivec3(color) * color.a + 127) / 255, color.a};
}

}  // namespace

Bitmap Bitmap::Decode(core::ByteSpan file) {
    const Image image = Image::Decode(file);
    Bitmap bitmap(image.size);
    std::ranges::transform(image.pixels, bitmap.pixels.begin(), Premultiplied);
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            glm::ivec4 sum(2);
            for (int i = 0; i < 4; ++i) sum += Clamped(2 * x + i % 2, 2 * y + i / 2);
            half.At(x, y) = sum / 4;
        }
    }
    return half;
}

core::Bytes SpriteImage::Encode() const {
    core::Bytes bytes;
    const glm::vec2 size = bitmap.size;
    for (float field : {size.x, size.y, border.left, border.top, border.right, border.bottom}) {
        const auto value = core::Truncate<uint16_t>(field);
        bytes.push_back(value & 0xFF);
        bytes.push_back(value >> 8);
    }
    const auto pixels = reinterpret_cast<const uint8_t*>(bitmap.pixels.data());
    bytes.insert(bytes.end(), pixels, pixels + bitmap.pixels.size() * sizeof(glm::u8vec4));
    return bytes;
}

SpriteImage SpriteImage::Decode(core::ByteSpan bytes) {
    if (bytes.size() <= kHeaderBytes) throw core::ParseError("the sprite is cut short");
    const auto field = [&](size_t i) { return bytes[2 * i] | bytes[2 * i + 1] << 8; };
    const core::ByteSpan pixels = bytes.subspan(kHeaderBytes);
    if (pixels.size() != sizeof(glm::u8vec4) * field(0) * field(1)) {
        throw core::ParseError("the sprite's pixels do not match its size");
    }
    const glm::vec4 border(field(2), field(3), field(4), field(5));
    SpriteImage sprite{Bitmap({field(0), field(1)}), {border.x, border.y, border.z, border.w}};
    std::memcpy(sprite.bitmap.pixels.data(), pixels.data(), pixels.size());
    return sprite;
}

}  // namespace toolkit
