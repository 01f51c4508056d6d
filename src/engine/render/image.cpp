#include "engine/render/image.h"

#include <SDL_image.h>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "core/error.h"
#include "core/log.h"
#include "core/numeric.h"
#include "core/parse.h"
#include "core/text.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, &SDL_FreeSurface}; }

[[noreturn]] void Refuse(const std::string& why) {
    throw core::ParseError("not a usable picture: " + why);
}

uint32_t BigEndian(core::ByteSpan file, size_t at, size_t bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes; ++i) value = value << 8 | file[at + i];
    return value;
}

bool StartsWith(core::ByteSpan file, std::string_view start) {
    return file.size() >= start.size() && core::AsText(file.first(start.size())) == start;
}

/// Where the text begins, past a byte-order mark and blanks.
std::string_view SvgText(core::ByteSpan file) {
    std::string_view text = core::AsText(file);
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::optional<ImageFormat> FormatOf(core::ByteSpan file) {
    if (StartsWith(file, "\x89PNG\r\n\x1A\n")) return ImageFormat::Png;
    if (StartsWith(file, "\xFF\xD8\xFF")) return ImageFormat::Jpeg;
    if (SvgText(file).starts_with('<')) return ImageFormat::Svg;
    return std::nullopt;
}

/// The first chunk is the header, with the width and the height.
glm::ivec2 PngSize(core::ByteSpan file) {
    constexpr size_t kHeaderEnd = 24;
    if (file.size() < kHeaderEnd || core::AsText(file.subspan(12, 4)) != "IHDR")
        Refuse("the PNG file has no header");
    return {BigEndian(file, 16, 4), BigEndian(file, 20, 4)};
}

/// The first start-of-frame segment before the scan gives the size.
glm::ivec2 JpegSize(core::ByteSpan file) {
    constexpr uint8_t kFirstFrame = 0xC0, kLastFrame = 0xCF, kHuffmanTables = 0xC4,
                      kExtension = 0xC8, kArithmeticTables = 0xCC, kStartOfScan = 0xDA, kEnd = 0xD9,
                      kFirstRestart = 0xD0, kLastRestart = 0xD7, kTemporary = 0x01;
    size_t at = 2;
    while (at + 4 <= file.size()) {
        if (file[at] != 0xFF) Refuse("the JPEG file is damaged");
        const uint8_t marker = file[at + 1];
        if (marker == 0xFF) {  // Fill.
            ++at;
            continue;
        }
        if (marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart)) {
            at += 2;
            continue;
        }
        if (marker == kStartOfScan || marker == kEnd) break;
        const size_t length = BigEndian(file, at + 2, 2);
        if (marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables &&
            marker != kExtension && marker != kArithmeticTables) {
            if (length < 7 || at + 9 > file.size()) break;
            return {BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2)};
        }
        at += 2 + length;
    }
    Refuse("the JPEG file gives no size");
}

/// Every start-of-scan marker up to the end of the picture. The walk skips what the decoder skips:
/// segments by their length, and between them any bytes that are not a marker, so that no scan it
/// would decode goes uncounted.
int JpegScans(core::ByteSpan file) {
    constexpr uint8_t kStuffed = 0x00, kTemporary = 0x01, kFirstRestart = 0xD0, kLastRestart = 0xD7,
                      kStart = 0xD8, kEnd = 0xD9, kStartOfScan = 0xDA, kFill = 0xFF;
    int scans = 0;
    size_t at = 2;
    while (at + 1 < file.size()) {
        const uint8_t marker = file[at + 1];
        if (file[at] != 0xFF || marker == kFill) {
            ++at;
            continue;
        }
        if (marker == kEnd) break;
        if (marker == kStuffed || marker == kTemporary || marker == kStart ||
            (marker >= kFirstRestart && marker <= kLastRestart) || at + 4 > file.size()) {
            at += 2;
            continue;
        }
        if (marker == kStartOfScan) ++scans;
        at += 2 + std::max<size_t>(BigEndian(file, at + 2, 2), 2);
    }
    return scans;
}

/// The value of one attribute of a tag, which ends at its '>'.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view wanted) {
    constexpr std::string_view kBlank = " \t\r\n";
    size_t at = tag.find_first_of(kBlank);
    while (at < tag.size()) {
        at = tag.find_first_not_of(kBlank, at);
        if (at == std::string_view::npos) break;
        const size_t equals = tag.find('=', at);
        if (equals == std::string_view::npos) break;
        const std::string_view name = core::Trim(tag.substr(at, equals - at));
        const size_t open = tag.find_first_not_of(kBlank, equals + 1);
        if (open == std::string_view::npos || (tag[open] != '"' && tag[open] != '\'')) break;
        const size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) break;
        if (name == wanted) return tag.substr(open + 1, close - open - 1);
        at = close + 1;
    }
    return std::nullopt;
}

int SvgSide(std::string_view tag, std::string_view name) {
    const auto value = Attribute(tag, name);
    std::string_view number = value ? core::Trim(*value) : std::string_view();
    if (number.ends_with("px")) number.remove_suffix(2);
    const auto pixels = core::TryParse<float>(number);
    if (!pixels || !(*pixels > 0) || *pixels > Image::kLargestSide)
        Refuse(fmt::format("the SVG file gives its {} not in pixels up to {}", name,
                           Image::kLargestSide));
    return static_cast<int>(std::ceil(*pixels));
}

/// From the root element, which may follow a declaration and comments.
glm::ivec2 SvgSize(core::ByteSpan file) {
    const std::string_view text = SvgText(file);
    const size_t start = text.find("<svg");
    const size_t end = text.find('>', start);
    if (start == std::string_view::npos || end == std::string_view::npos)
        Refuse("the SVG file has no root element");
    const std::string_view tag = text.substr(start, end - start);
    return {SvgSide(tag, "width"), SvgSide(tag, "height")};
}

/// The elements that draw, as the parser finds them: a '<', blanks perhaps, and the name of a
/// shape. Blanks are all six that C's isspace takes, as the parser's are, form feed and vertical
/// tab too. Any shape that stands in an attribute, a comment or a definition is counted too, which
/// errs on the safe side.
int64_t SvgShapes(std::string_view text) {
    static constexpr std::string_view kShapes[] = {"path", "rect",     "circle", "ellipse",
                                                   "line", "polyline", "polygon"};
    constexpr std::string_view kBlanks = " \t\n\v\f\r", kEnds = " \t\n\v\f\r/>";
    int64_t shapes = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        at = text.find_first_not_of(kBlanks, at + 1);
        if (at == std::string_view::npos) break;
        const std::string_view name = text.substr(at, text.find_first_of(kEnds, at) - at);
        if (std::ranges::find(kShapes, name) != std::end(kShapes)) ++shapes;
    }
    return shapes;
}

/// Whether some stroke is dashed. A stroke is cut into its dashes before anything is clipped, so
/// that a line of a few bytes may become millions of them.
bool SvgDashes(std::string_view text) {
    constexpr std::string_view kDashes = "stroke-dasharray";
    for (size_t at = text.find(kDashes); at != std::string_view::npos;
         at = text.find(kDashes, at)) {
        at = text.find_first_not_of(" \t\r\n=:'\"", at + kDashes.size());
        if (at == std::string_view::npos || !text.substr(at).starts_with("none")) return true;
    }
    return false;
}

/// The work that decoding asks for beyond the pixels themselves, refused before it is done.
void CheckWork(core::ByteSpan file, ImageFormat format, glm::ivec2 size) {
    if (format == ImageFormat::Jpeg) {
        // Each scan of a progressive picture is a pass over every block of the picture.
        if (const int scans = JpegScans(file); scans > Image::kMostJpegScans)
            Refuse(fmt::format("the JPEG file has {} scans, and at most {} are taken", scans,
                               Image::kMostJpegScans));
    } else if (format == ImageFormat::Svg) {
        // Each shape may cover the whole picture.
        const std::string_view text = SvgText(file);
        const int64_t shapes = SvgShapes(text);
        if (shapes * size.x * size.y > Image::kMostSvgWork)
            Refuse(
                fmt::format("the SVG file draws {} shapes over {} x {} pixels, and at most {} "
                            "million pixels are drawn in all",
                            shapes, size.x, size.y, Image::kMostSvgWork / 1'000'000));
        if (SvgDashes(text)) Refuse("the SVG file dashes a stroke");
    }
}

glm::ivec2 SizeOf(core::ByteSpan file, ImageFormat format) {
    switch (format) {
        case ImageFormat::Png: return PngSize(file);
        case ImageFormat::Jpeg: return JpegSize(file);
        case ImageFormat::Svg: return SvgSize(file);
    }
    Refuse("an unknown format");
}

}  // namespace

Image Image::Decode(core::ByteSpan file, std::initializer_list<ImageFormat> expected) {
    const std::optional<ImageFormat> format = FormatOf(file);
    if (!format || std::ranges::find(expected, *format) == expected.end())
        Refuse("it is in none of the formats expected here");
    const glm::ivec2 size = SizeOf(file, *format);
    if (size.x < 1 || size.y < 1 || size.x > kLargestSide || size.y > kLargestSide)
        Refuse(fmt::format("it is {} x {} pixels, and at most {} a side are taken", size.x, size.y,
                           kLargestSide));
    CheckWork(file, *format, size);

    SDL_RWops* source = SDL_RWFromConstMem(file.data(), core::Count(file));
    // Drawn at the size that was checked, whatever the file says further on.
    const Surface loaded =
        Own(*format == ImageFormat::Png    ? IMG_LoadPNG_RW(source)
            : *format == ImageFormat::Jpeg ? IMG_LoadJPG_RW(source)
                                           : IMG_LoadSizedSVG_RW(source, size.x, size.y));
    SDL_RWclose(source);
    const Surface rgba =
        Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) Refuse(SDL_GetError());

    Image image({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(glm::u8vec4));
    }
    return image;
}

namespace {

/// It shares the image's pixels, which SDL takes as writable but only reads.
Surface ViewOf(const Image& image) {
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(image.pixels.data()),
                                                  image.size.x, image.size.y, 32, image.size.x * 4,
                                                  SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

bool Image::SavePng(const std::filesystem::path& file) const {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const Surface surface = ViewOf(*this);
    if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
    core::LogError("Cannot write {}: {}", file.string(), SDL_GetError());
    return false;
}

core::Bytes Image::EncodeJpeg() const {
    constexpr int kQuality = 90;
    constexpr size_t kRoomForHeaders = 4096;
    core::Bytes file(pixels.size() * sizeof(glm::u8vec4) + kRoomForHeaders);
    const Surface surface = ViewOf(*this);
    SDL_RWops* out = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
    const bool written = surface && IMG_SaveJPG_RW(surface.get(), out, 0, kQuality) == 0;
    file.resize(written ? SDL_RWtell(out) : 0);
    SDL_RWclose(out);
    return file;
}

}  // namespace engine
