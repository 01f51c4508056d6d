// A typeface: how wide its characters are, and their pictures at any size.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/seeded_hash.h"

struct FT_FaceRec_;

namespace toolkit {

/// One character's coverage, top row first.
struct GlyphBitmap {
    glm::ivec2 size{0};
    /// From the pen on the baseline to the bitmap's top left corner, y up.
    glm::ivec2 bearing{0};
    std::vector<uint8_t> coverage;
};

class Font {
public:
    static Font& Regular();
    static Font& Bold();

    /// Throws `core::Error` when the file is not a font.
    explicit Font(const std::string& file);

    /// In ems. Advances are unhinted, so a layout is the same at every resolution.
    float Advance(char32_t character);
    /// The character thickened by `outline` pixels on every side.
    GlyphBitmap Rasterize(char32_t character, int pixel_size, float outline = 0);

    FT_FaceRec_* Face() const { return face_.get(); }

private:
    struct FaceCloser {
        void operator()(FT_FaceRec_* face) const;
    };

    std::unique_ptr<FT_FaceRec_, FaceCloser> face_;
    /// By the characters of texts that players and servers write.
    std::unordered_map<char32_t, float, core::SeededHash<char32_t>> advances_;
};

}  // namespace toolkit
