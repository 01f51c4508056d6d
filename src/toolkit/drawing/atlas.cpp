#include "toolkit/drawing/atlas.h"

#include <algorithm>

#include "core/log.h"
#include "core/numeric.h"
#include "toolkit/text/font.h"

namespace toolkit {
namespace {

/// The largest size that every OpenGL ES 3.0 device supports.
constexpr int kPageSize = 2048;
/// Each picture's edge is repeated this far, so that filtering does not reach its neighbours.
constexpr int kPadding = 1;
constexpr int kMostHalvings = 4;
/// A sprite is halved while it keeps this many pixels for each one on the screen.
constexpr float kLeastSpriteResolution = 0.9f;
/// Slicing a smaller picture would blur its corners into its middle.
constexpr int kSmallestHalvedSide = 16;

/// Glyphs are kept somewhat larger than they are shown, which keeps them sharp between pixels.
constexpr float kGlyphOversampling = 1.5f;
constexpr float kGlyphSizesPerOctave = 3;
constexpr float kSmallestGlyph = 8;
constexpr float kLargestGlyph = 256;
constexpr int kOutlineSteps = 64;
constexpr float kOutlineStepsPerEm = kOutlineSteps;
/// What a glyph costs to rasterise and copy onto a page, in work units (about 6 ns each): some
/// 15 us, and 18 ns for each pixel of its square with the outline.
constexpr uint64_t kGlyphMade = 2'560;
constexpr uint64_t kGlyphPixel = 3;

int GlyphPixelSize(float screen_size) {
    const float wanted =
        std::clamp(screen_size * kGlyphOversampling, kSmallestGlyph, kLargestGlyph);
    const float step = core::Round(std::log2(wanted) * kGlyphSizesPerOctave);
    return core::RoundToInt(std::exp2(step / kGlyphSizesPerOctave));
}

/// A glyph's pixels are those of its em square, grown by its outline on every side.
uint64_t GlyphWork(int pixel_size, int outline_steps) {
    const uint64_t side = pixel_size + 2 * outline_steps * pixel_size / kOutlineSteps;
    return kGlyphMade + kGlyphPixel * side * side;
}

bool FitsAPage(glm::ivec2 size) { return std::max(size.x, size.y) + 2 * kPadding <= kPageSize; }

int Halvings(glm::ivec2 size, float scale) {
    int count = 0;
    const auto fits = [&] { return FitsAPage(size); };
    const auto is_too_fine = [&] {
        return count < kMostHalvings && std::min(size.x, size.y) >= kSmallestHalvedSide &&
               2 * scale * kLeastSpriteResolution <= 1;
    };
    for (; !fits() || is_too_fine(); ++count) {
        size = (size + 1) / 2;
        scale *= 2;
    }
    return count;
}

}  // namespace

Atlas& Atlas::Instance() {
    static Atlas atlas;
    return atlas;
}

Atlas::Region Atlas::SpriteRegion(const std::shared_ptr<const SpriteImage>& sprite, float scale) {
    const int halvings = Halvings(sprite->size, scale);
    const auto [entry, is_new] = sprites_.try_emplace({sprite, halvings});
    if (is_new) {
        Bitmap bitmap = sprite->paint();
        for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
        Region region = Insert(bitmap);
        // Halving an odd size adds a sliver at the right and the bottom, which is left out.
        const glm::vec2 used = glm::vec2(sprite->size) / glm::vec2(bitmap.size << halvings);
        region.uv = {region.uv.At({0, 1 - used.y}), region.uv.At({used.x, 1})};
        entry->second = region;
    }
    return entry->second;
}

Atlas::Region Atlas::SolidRegion() {
    static const auto solid =
        std::make_shared<const SpriteImage>(SpriteImage{{1, 1}, {}, [] {
                                                            return Bitmap({1, 1}, glm::u8vec4(255));
                                                        }});
    return SpriteRegion(solid, 1);
}

const Atlas::Glyph* Atlas::FindGlyph(Font& font, char32_t character, float screen_size,
                                     float outline) {
    const GlyphKey key{&font, character, GlyphPixelSize(screen_size),
                       core::CeilToInt(outline * kOutlineStepsPerEm)};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
    // Each size and outline of a character is rasterised anew, so a frame that meets many new
    // ones, or large ones, would stall for as long as they take; the rest wait for the frames
    // after it.
    const uint64_t work = GlyphWork(key.pixel_size, key.outline_steps);
    if (made_this_frame_ >= kMostGlyphsAFrame || work > glyph_work_left_) {
        ++put_off_;
        return nullptr;
    }
    ++made_this_frame_;
    glyph_work_left_ -= work;
    return &glyphs_.emplace(key, MakeGlyph(key)).first->second;
}

Atlas::Glyph Atlas::MakeGlyph(const GlyphKey& key) {
    const float em = static_cast<float>(key.pixel_size);
    const GlyphBitmap glyph = key.font->Rasterize(key.character, key.pixel_size,
                                                  key.outline_steps * em / kOutlineStepsPerEm);
    if (glyph.coverage.empty()) return {};
    // Labels bound their outlines so that this cannot happen with any font that the game ships.
    if (!FitsAPage(glyph.size + 2)) {
        core::LogWarning(
            "A glyph of {}x{} pixels is larger than a page of the atlas, and is not drawn",
            glyph.size.x, glyph.size.y);
        return {};
    }

    // A clear margin lets the strokes at the edge fade out like all others.
    Bitmap bitmap(glyph.size + 2);
    for (int y = 0; y < glyph.size.y; ++y) {
        for (int x = 0; x < glyph.size.x; ++x) {
            bitmap.At(x + 1, y + 1) = glm::u8vec4(glyph.coverage[y * glyph.size.x + x]);
        }
    }
    const glm::vec2 bottom_left(glyph.bearing.x - 1, glyph.bearing.y + 1 - bitmap.size.y);
    return {Insert(bitmap), {bottom_left / em, (bottom_left + glm::vec2(bitmap.size)) / em}};
}

Atlas::Region Atlas::Insert(const Bitmap& bitmap) {
    if (!FitsAPage(bitmap.size)) throw std::logic_error("a picture larger than an atlas page");
    const glm::ivec2 padded = bitmap.size + 2 * kPadding;
    std::optional<glm::ivec2> corner =
        pages_.empty() ? std::nullopt : pages_.back().packer.Place(padded);
    if (!corner) {
        pages_.push_back({std::make_shared<engine::Texture>(engine::Image(glm::ivec2(kPageSize))),
                          ShelfPacker(kPageSize)});
        corner = pages_.back().packer.Place(padded);
    }

    engine::Image& page = pages_.back().texture->EditRows(corner->y, padded.y);
    for (int y = 0; y < padded.y; ++y) {
        for (int x = 0; x < padded.x; ++x) {
            page.At(corner->x + x, corner->y + y) = bitmap.Clamped(x - kPadding, y - kPadding);
        }
    }
    const glm::vec2 top_left = glm::vec2(*corner + kPadding) / float{kPageSize};
    const glm::vec2 size = glm::vec2(bitmap.size) / float{kPageSize};
    return {core::Count(pages_) - 1,
            {{top_left.x, top_left.y + size.y}, {top_left.x + size.x, top_left.y}}};
}

void Atlas::Tidy() {
    if (pages_.empty()) return;
    if (!pages_needed_) {
        // The glyphs that a frame put off are still to come onto the pages.
        if (put_off_ != put_off_before_frame_) return;
        pages_needed_ = pages_.size();
    }
    if (pages_.size() <= *pages_needed_) return;
    pages_.clear();
    sprites_.clear();
    glyphs_.clear();
    pages_needed_.reset();
    ++generation_;
}

}  // namespace toolkit
