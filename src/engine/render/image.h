// A picture in memory.
#pragma once

#include <filesystem>
#include <glm/gtc/type_precision.hpp>
#include <initializer_list>
#include <vector>

#include "core/bytes.h"

namespace engine {

/// The formats that pictures come in. Each is known by its first bytes.
enum class ImageFormat { Png, Jpeg, Svg };

/// Red, green, blue and alpha, top row first.
struct Image {
    /// Wider or taller than this is refused before decoding.
    static constexpr int kLargestSide = 4096;
    /// More scans than this in a JPEG file are refused before decoding. Each costs a pass over the
    /// whole picture; an encoder writes one, or about ten when progressive.
    static constexpr int kMostJpegScans = 64;
    /// An SVG file's shapes times the pixels it is drawn at may not pass this, since each shape may
    /// cover the whole picture. A dashed stroke is refused.
    static constexpr int64_t kMostSvgWork = 100'000'000;
    /// An SVG file's outlines may not ask for more than this, counted in edges that cross every row
    /// of the picture: each byte of the file counts as the rows, six times the lines of a round
    /// join as wide as the widest stroke that the file could give, scaled by anything that could
    /// scale it, and 256 lines of a cut curve.
    static constexpr int64_t kMostSvgOutlineWork = 25'000'000;
    /// An SVG file's edges may not ask for more than this, counted in steps along a sample row's
    /// edges to keep them in order. Each byte of its paths' data and polygons' points, and 16 for
    /// each shape, counts as an edge in every row that passes every other one, in as many sample
    /// rows as there are such bytes (five to a pixel row at most), and as 256 lines of a cut curve
    /// each put in place in such a row.
    static constexpr int64_t kMostSvgSortWork = 20'000'000'000;
    /// The work, in the units of `core::WorkBudget`, that decoding one picture may cost. Its pixels
    /// take 4 units each, 64 MiB at the largest size, and an SVG file's drawing up to as much
    /// again, in proportion to the nearest that it comes to one of the bounds above.
    static constexpr uint64_t kDecodeWork = uint64_t{128} << 20;

    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;

    Image() = default;
    explicit Image(glm::ivec2 size, glm::u8vec4 fill = glm::u8vec4(0))
        : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

    /// Reads a picture in one of the expected formats, after its size, as its header gives it, is
    /// found no larger than `kLargestSide`, and the work it asks for within the bounds above. An
    /// SVG is drawn at the size of its root's `width` and `height`, which have to be given in
    /// pixels. Throws `core::ParseError`.
    static Image Decode(core::ByteSpan file, std::initializer_list<ImageFormat> expected);
    /// The size that `Decode` would give, as the header says, after the same checks of format and
    /// size. Throws `core::ParseError`.
    static glm::ivec2 SizeInHeader(core::ByteSpan file,
                                   std::initializer_list<ImageFormat> expected);
    /// Creates the folder too. A failure is logged.
    bool SavePng(const std::filesystem::path& file) const;
    /// Without the alpha. Empty on failure.
    core::Bytes EncodeJpeg() const;

    glm::u8vec4& At(int x, int y) { return pixels[y * size.x + x]; }
    glm::u8vec4 At(int x, int y) const { return pixels[y * size.x + x]; }
};

}  // namespace engine
