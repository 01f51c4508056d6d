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
    /// `screen_size` is the em in screen pixels, and `outline` is in ems. Null for a glyph that
    /// this frame has no time left to rasterise: it is made in a later frame.
    const Glyph* FindGlyph(Font& font, char32_t character, float screen_size, float outline);
    /// Glyphs asked for and put off so far, for drawing to tell whether what it built is whole.
    uint64_t PutOffGlyphs() const { return put_off_; }
    /// Starts a frame's allowance of glyphs to rasterise.
    void StartFrame() {
        made_this_frame_ = 0;
        glyph_work_left_ = kGlyphWorkAFrame;
        put_off_before_frame_ = put_off_;
    }
    /// Five times the most that any frame of the game's screens makes, 210 glyphs when a veteran's
    /// lobby opens in Korean.
    static constexpr int kMostGlyphsAFrame = 1'050;
    /// What rasterising may cost in a frame, in work units (about 6 ns each): some 75 ms, 1,050
    /// glyphs of the game's sizes, which cost 15 to 60 us each, or 9 of the largest with the
    /// widest outline, some 5 ms each. The veteran's Korean lobby spends 0.9 Mi of it.
    static constexpr uint64_t kGlyphWorkAFrame = 12 << 20;

    const std::shared_ptr<engine::Texture>& PageTexture(int page) const {
        return pages_[page].texture;
    }

    /// Starts afresh once pictures of screens long closed have spilled onto further pages than the
    /// first whole frame of this generation filled. Call it between frames only.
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
    int made_this_frame_ = 0;
    uint64_t glyph_work_left_ = kGlyphWorkAFrame;
    uint64_t put_off_ = 0;
    uint64_t put_off_before_frame_ = 0;
    /// How many pages the first frame of this generation that lacked no glyph filled.
    std::optional<size_t> pages_needed_;
};

}  // namespace toolkit
