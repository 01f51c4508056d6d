// The quads that widgets are made of: stretched, nine-sliced and partly filled pictures.
#pragma once

#include <array>
#include <vector>

#include "toolkit/rect.h"

namespace toolkit {

/// Corners in order around the quad. A triangle repeats its last corner.
struct Quad {
    std::array<glm::vec2, 4> positions;
    std::array<glm::vec2, 4> uvs;
    glm::vec4 color{1.0f};
    /// The atlas page that the texture coordinates refer to.
    int page = 0;
};

using Quads = std::vector<Quad>;

NAMED_ENUM(Fill, int, None, Horizontal, Vertical, Radial);

/// `uv.min` goes to `area.min`.
Quad MakeQuad(const Rect& area, const Rect& uv);

/// Stretches the middle of a picture of `picture_size` units. Where the area is smaller than the
/// border, the border shrinks in proportion so that round corners stay round.
void AddSliced(Quads& quads, const Rect& area, const Rect& uv, glm::vec2 picture_size,
               Border border);

/// Cuts the quads down to `amount` (0 to 1) of `area`: from the left, from the bottom, or clockwise
/// from the top. `invert` fills the other way.
void CutToFill(Quads& quads, const Rect& area, Fill fill, float amount, bool invert);

/// Mirrors the quads about the middle of `area`.
void Mirror(Quads& quads, const Rect& area, bool horizontally, bool vertically);

}  // namespace toolkit
