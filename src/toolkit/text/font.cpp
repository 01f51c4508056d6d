#include "toolkit/text/font.h"

#include <font_paths.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "core/error.h"
#include "core/numeric.h"
#include "core/work_budget.h"

namespace toolkit {
namespace {

/// FreeType measures outlines in 64ths of a pixel.
constexpr float kSubpixels = 64;
/// In work units (about 6 ns each): reading a character's advance from the font and keeping it,
/// about 0.5 us.
constexpr uint64_t kAdvanceRead = 128;

FT_Library Library() {
    static const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library(
        [] {
            FT_Library created = nullptr;
            if (FT_Init_FreeType(&created)) throw core::Error("FreeType did not start");
            return created;
        }(),
        &FT_Done_FreeType);
    return library.get();
}

}  // namespace

Font& Font::Regular() {
    static Font font(font_paths::kRegular);
    return font;
}

Font& Font::Bold() {
    static Font font(font_paths::kBold);
    return font;
}

Font::Font(const std::string& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &face)) {
        throw core::Error("Cannot load the font " + file);
    }
    face_.reset(face);
}

void Font::FaceCloser::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

float Font::Advance(char32_t character) {
    if (const auto found = advances_.find(character); found != advances_.end())
        return found->second;
    // Outside data pays for each character new to the font, before it is kept.
    if (core::CurrentWorkBudget()) core::ChargeWork(kAdvanceRead);
    FT_Fixed units = 0;
    FT_Get_Advance(Face(), FT_Get_Char_Index(Face(), character), FT_LOAD_NO_SCALE, &units);
    return advances_[character] = static_cast<float>(units) / face_->units_per_EM;
}

GlyphBitmap Font::Rasterize(char32_t character, int pixel_size, float outline) {
    if (FT_Set_Pixel_Sizes(Face(), 0, pixel_size) ||
        FT_Load_Char(Face(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    const FT_GlyphSlot slot = face_->glyph;
    if (outline > 0) {
        // Emboldening grows up and to the right only, so the result is moved back by half.
        const FT_Pos growth = core::RoundToInt(outline * kSubpixels);
        FT_Outline_Embolden(&slot->outline, 2 * growth);
        FT_Outline_Translate(&slot->outline, -growth, -growth);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphBitmap glyph{{bitmap.width, bitmap.rows}, {slot->bitmap_left, slot->bitmap_top}};
    for (int row = 0; row < glyph.size.y; ++row) {
        const uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        glyph.coverage.insert(glyph.coverage.end(), start, start + glyph.size.x);
    }
    return glyph;
}

}  // namespace toolkit
