// Breaks a tagged text into lines and places its characters.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

class Font;

struct TextStyle {
    Font* font = nullptr;
    float size = 0;
    /// From one baseline to the next, in ems.
    float line_height = 1.25f;
    bool markup = true;
};

struct PlacedCharacter {
    char32_t character = 0;
    /// Its first byte in the text.
    size_t offset = 0;
    /// From the start of its line.
    float x = 0;
    float advance = 0;
    int line = 0;
    /// Set inside a colour tag.
    std::optional<glm::vec4> color;
    /// From the last alpha tag.
    float alpha = 1;
};

struct TextLayout {
    /// All but tags and line breaks.
    std::vector<PlacedCharacter> characters;
    /// Without trailing blanks. An empty text has one line.
    std::vector<float> line_widths;
    /// The byte offsets of the characters that wrapping moved to the start of a line.
    std::vector<size_t> wraps;
    bool splits_word = false;
    float font_size = 0;
    float line_step = 0;

    /// One em for the first line and a line step for each further one.
    glm::vec2 Size() const;
    /// How far a line's baseline lies below the top of the text.
    float Baseline(int line) const;
};

/// Wraps at blanks, and inside a word that is wider than a line. A `width` of 0 never wraps. While
/// a work budget is open it is charged for each byte laid out.
TextLayout LayOutText(std::string_view text, const TextStyle& style, float width = 0);

/// At the largest size up to the style's with which the text fits `box` in at most `max_lines`
/// lines (0 for any number).
TextLayout ShrinkTextToFit(std::string_view text, TextStyle style, glm::vec2 box,
                           int max_lines = 0);

/// How many layouts `ShrinkTextToFit` may make of a text at the style's size before it fits.
int MostFittingPasses(float size);

/// The text with a line break at each of its layout's wraps.
std::string WithLineBreaks(std::string_view text, const TextLayout& layout);

}  // namespace toolkit
