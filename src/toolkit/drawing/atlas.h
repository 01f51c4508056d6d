// The textures that sprites and glyphs share, so that a panel of mixed widgets is one draw call.
// Pictures enter on first use, at a resolution that suits their size on the screen.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "toolkit/drawing/bitmap.h"
#include "toolkit/drawing/shelf_packer.h"

namespace toolkit {

class Font;

class Atlas {
public:
    struct Region {
        int page = 0;
        /// `min` is the picture's bottom left.
        Rect uv;
    };
    struct Glyph {
        Region region;
        /// In ems from the pen on the baseline. Empty for a blank.
        Rect area;
    };

    static Atlas& Instance();

    /// `scale` is the number of screen pixels that one of the sprite's pixels will cover.
    Region SpriteRegion(const std::shared_ptr<const SpriteImage>& sprite, float scale);
    /// Plain white.
    Region SolidRegion();
    /// `screen_size` is the em in screen pixels, and `outline` is in ems.
    const Glyph& FindGlyph(Font& font, char32_t character, float screen_size, float outline);

    const std::shared_ptr<engine::Texture>& PageTexture(int page) const {
        return pages_[page].texture;
    }

    /// Starts afresh once pictures of screens long closed have spilled onto further pages. Call it
    /// between frames only.
    void Tidy();
    /// Regions of an earlier generation are void.
    int Generation() const { return generation_; }

private:
    struct Page {
        std::shared_ptr<engine::Texture> texture;
        ShelfPacker packer;
    };
    struct GlyphKey {
        Font* font;
        char32_t character;
        int pixel_size;
        int outline_steps;

        auto operator<=>(const GlyphKey&) const = default;
    };

    Region Insert(const Bitmap& bitmap);
    Glyph MakeGlyph(const GlyphKey& key);

    std::vector<Page> pages_;
    /// By sprite and the number of times that it was halved.
    std::map<std::pair<std::shared_ptr<const SpriteImage>, int>, Region> sprites_;
    std::map<GlyphKey, Glyph> glyphs_;
    int generation_ = 0;
    /// How many pages the first frame of this generation filled.
    std::optional<size_t> pages_needed_;
};

}  // namespace toolkit
