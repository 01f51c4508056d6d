// Paints a sprite from layers of shapes, paths and icon-font glyphs.
#pragma once

#include <string>
#include <vector>

#include "toolkit/drawing/bitmap.h"

namespace toolkit {

/// One outline and how it is painted. Lengths are pixels, and y points down.
struct SpriteLayer {
    /// SVG path data in the sprite's pixels.
    std::string path;
    /// What a gradient spans.
    Rect area;
    /// None, a colour, or the evenly spaced colours of a gradient.
    std::vector<glm::vec4> fill;
    enum class Gradient { Down, Right, Diagonal, Radial } gradient = Gradient::Down;
    glm::vec4 edge{0.0f};
    float edge_width = 0;
    /// In degrees, anticlockwise about the middle of `area`.
    float rotation = 0;
    int blur = 0;
    /// Shows only where the layers below it have painted.
    bool clipped = false;
};

Bitmap PaintSprite(glm::ivec2 size, const std::vector<SpriteLayer>& layers);

/// `radii` go clockwise from the top left. `cut` makes the corners straight instead of round.
std::string BoxPath(const Rect& area, glm::vec4 radii, bool cut);
std::string EllipsePath(const Rect& area);
/// Through points given as shares of `area`.
std::string PolygonPath(const Rect& area, const std::vector<glm::vec2>& points);
/// An icon of the icon font, fitted to `area`. Empty when the font has none of that name.
std::string GlyphPath(const std::string& name, const Rect& area);

}  // namespace toolkit
