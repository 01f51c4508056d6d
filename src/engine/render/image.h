// A picture in memory.
#pragma once

#include <filesystem>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "core/bytes.h"

namespace engine {

/// Red, green, blue and alpha, top row first.
struct Image {
    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;

    Image() = default;
    explicit Image(glm::ivec2 size, glm::u8vec4 fill = glm::u8vec4(0))
        : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

    /// Reads PNG, JPEG or SVG. Throws `core::ParseError`.
    static Image Decode(core::ByteSpan file);
    /// Creates the folder too. A failure is logged.
    bool SavePng(const std::filesystem::path& file) const;
    /// Without the alpha. Empty on failure.
    core::Bytes EncodeJpeg() const;

    glm::u8vec4& At(int x, int y) { return pixels[y * size.x + x]; }
    glm::u8vec4 At(int x, int y) const { return pixels[y * size.x + x]; }
};

}  // namespace engine
