/*
 * Paints each layer by writing it as a small SVG document of the sprite's full size, decoding that
 * to a bitmap, blurring it if asked and blending it over the canvas. The order of the layers
 * matters, as a clipped one shows only where those before it have painted. The path functions at
 * the end supply the outlines as SVG path data, the glyphs' by way of FreeType. Blurring and
 * blending work on colours that are already multiplied by their alpha.
 */
#include "toolkit/sprites/sprite_painter.h"

#include <fmt/core.h>
#include <font_paths.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "core/numeric.h"
#include "toolkit/text/font.h"

namespace toolkit {
namespace {

// The space at the end lets the next number or command be appended directly.
std::string Point(glm::vec2 point) { return fmt::format("{:.3f} {:.3f} ", point.x, point.y); }

/// The attributes that give a fill, a stroke or a gradient stop a colour.
std::string Paint(std::string_view color_name, std::string_view opacity_name, glm::vec4 color) {
    const glm::ivec3 rgb = glm::round(glm::vec3(color) * 255.0f);
    return fmt::format(" {}='#{:02x}{:02x}{:02x}' {}='{:.3f}'", color_name, rgb.r, rgb.g, rgb.b,
                       opacity_name, color.a);
}

std::string GradientElement(const SpriteLayer& layer) {
    std::string stops;
    for (size_t i = 0; i < layer.fill.size(); ++i) {
        // Needs at least two colours, or it would divide by zero; `ToSvg` sees to that. Three
        // colours land at 0, 0.5 and 1.
        stops += fmt::format("<stop offset='{:.3f}'{}/>", i / (layer.fill.size() - 1.0),
                             Paint("stop-color", "stop-opacity", layer.fill[i]));
    }
    const Rect& area = layer.area;
    using enum SpriteLayer::Gradient;
    if (layer.gradient == Radial) {
        return fmt::format(
            "<radialGradient id='fill' gradientUnits='userSpaceOnUse' cx='{}' cy='{}' r='{}'>{}"
            "</radialGradient>",
            area.Center().x, area.Center().y, std::max(area.Size().x, area.Size().y) / 2, stops);
    }
    // The comparisons serve as zeros and ones: `Down` ends at (0, 1), `Right` at (1, 0) and
    // `Diagonal` at (1, 1) of the area.
    const glm::vec2 end = area.At({layer.gradient != Down, layer.gradient != Right});
    return fmt::format(
        "<linearGradient id='fill' gradientUnits='userSpaceOnUse' x1='{}' y1='{}' x2='{}' y2='{}'>"
        "{}</linearGradient>",
        area.min.x, area.min.y, end.x, end.y, stops);
}

std::string ToSvg(glm::ivec2 size, const SpriteLayer& layer) {
    std::string gradient;
    // Has to be said, since SVG fills a path with black by default.
    std::string paint = " fill='none'";
    if (layer.fill.size() == 1) paint = Paint("fill", "fill-opacity", layer.fill.front());
    if (layer.fill.size() > 1) {
        gradient = GradientElement(layer);
        paint = " fill='url(#fill)'";
    }
    if (layer.edge_width > 0) {
        paint += Paint("stroke", "stroke-opacity", layer.edge);
        paint += fmt::format(" stroke-width='{}' stroke-linejoin='round' stroke-linecap='round'",
                             layer.edge_width);
    }
    // SVG turns clockwise for positive angles and `rotation` is anticlockwise, hence the minus
    // sign.
    return fmt::format(
        "<svg width='{}' height='{}'><defs>{}</defs><path transform='rotate({} {})' d='{}'{}/>"
        "</svg>",
        size.x, size.y, gradient, -layer.rotation, Point(layer.area.Center()), layer.path, paint);
}

/// Averages each row over a sliding window, and swaps rows for columns.
Bitmap BlurRowsAndTranspose(const Bitmap& source, int radius) {
    Bitmap result({source.size.y, source.size.x});
    for (int y = 0; y < source.size.y; ++y) {
        glm::ivec4 sum(0);
        // Starts `radius` before the row, so the window is filled by the time the first pixel is
        // written. What lies outside the row adds nothing but still counts in the divisor, so the
        // picture fades towards its borders.
        for (int x = -radius; x < source.size.x; ++x) {
            if (x + radius < source.size.x) sum += source.At(x + radius, y);
            if (x - radius > 0) sum -= source.At(x - radius - 1, y);
            // Adding `radius`, half the divisor, rounds to the nearest: with a radius of 1, a sum
            // of 5 gives 6 / 3 = 2.
            if (x >= 0) result.At(y, x) = (sum + radius) / (2 * radius + 1);
        }
    }
    return result;
}

/// Three box blurs come close to a Gaussian one.
Bitmap Blurred(Bitmap bitmap, int reach) {
    constexpr int kPasses = 3;
    // Each blur takes two turns, one for the rows and one for the columns, and the even number
    // leaves the picture upright. A reach of 9 gives a radius of 3 in each pass.
    for (int i = 0; i < 2 * kPasses; ++i) {
        bitmap = BlurRowsAndTranspose(bitmap, std::max(1, reach / kPasses));
    }
    return bitmap;
}

void PaintOver(Bitmap& canvas, const Bitmap& layer, bool clipped) {
    for (size_t i = 0; i < canvas.pixels.size(); ++i) {
        const glm::ivec4 above = layer.pixels[i];
        const glm::ivec4 below = canvas.pixels[i];
        // Adding 127 rounds to the nearest. When clipped, the layer is scaled by the alpha below
        // and the resulting alpha equals that one, so the painted part never grows.
        canvas.pixels[i] =
            (above * (clipped ? below.a : 255) + below * (255 - above.a) + 127) / 255;
    }
}

/// Collects a glyph's outline as path data.
struct OutlineWriter {
    glm::vec2 origin;
    float scale;
    std::string path;

    // One function for each kind of FreeType step, told apart by the SVG letter and the number of
    // points. Fonts have y up, so it is negated. Returning zero lets the walk go on.
    template <char Command, typename... Points>
    static int Write(Points... points, void* writer) {
        OutlineWriter& self = *static_cast<OutlineWriter*>(writer);
        self.path += Command;
        ((self.path += Point(self.origin + glm::vec2(points->x, -points->y) * self.scale)), ...);
        return 0;
    }
};

}  // namespace

Bitmap PaintSprite(glm::ivec2 size, const std::vector<SpriteLayer>& layers) {
    Bitmap canvas(size);
    for (const SpriteLayer& layer : layers) {
        Bitmap painted =
            Bitmap::Decode(core::AsBytes(ToSvg(size, layer)), {engine::ImageFormat::Svg});
        if (layer.blur > 0) painted = Blurred(std::move(painted), layer.blur);
        PaintOver(canvas, painted, layer.clipped);
    }
    return canvas;
}

std::string BoxPath(const Rect& area, glm::vec4 radii, bool cut) {
    static constexpr glm::vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The direction of the side that leads to each corner.
    static constexpr glm::vec2 kSides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const float largest = std::min(area.Size().x, area.Size().y) / 2;
    std::string path;
    for (int i = 0; i < 4; ++i) {
        // No corner takes more than half the shorter side, so a radius of 999 on a box of 200 by
        // 60 becomes 30 and makes a pill.
        const float radius = std::max(0.0f, std::min(radii[i], largest));
        const glm::vec2 corner = area.At(kCorners[i]);
        // Each corner begins on the side that leads to it and ends on the next one. The top left
        // starts `radius` below the corner and ends as far to its right.
        path += (i == 0 ? "M" : "L") + Point(corner - kSides[i] * radius);
        if (radius == 0) continue;
        path += cut ? "L" : fmt::format("A{0} {0} 0 0 1 ", radius);
        path += Point(corner + kSides[(i + 1) % 4] * radius);
    }
    return path + "Z";
}

// Four quarter arcs, clockwise from the top, because SVG leaves out an arc that ends where it
// starts.
std::string EllipsePath(const Rect& area) {
    std::string path = "M" + Point(area.At({0.5f, 0}));
    for (const glm::vec2 share : {glm::vec2(1, 0.5f), {0.5f, 1}, {0, 0.5f}, {0.5f, 0}}) {
        path += "A" + Point(area.Size() / 2.0f) + "0 0 1 " + Point(area.At(share));
    }
    return path + "Z";
}

std::string PolygonPath(const Rect& area, const std::vector<glm::vec2>& points) {
    std::string path;
    for (const glm::vec2 point : points) path += (path.empty() ? "M" : "L") + Point(area.At(point));
    return path + "Z";
}

std::string GlyphPath(const std::string& name, const Rect& area) {
    static const Font icons(font_paths::kIcons);
    const FT_Face face = icons.Face();
    const FT_UInt index = FT_Get_Name_Index(face, name.c_str());
    // Index 0 stands for a missing glyph. The outline is loaded in font units, as it is scaled to
    // the area below anyway.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) return {};

    FT_BBox box;
    FT_Outline_Get_CBox(&face->glyph->outline, &box);
    const glm::vec2 ink_size(box.xMax - box.xMin, box.yMax - box.yMin);
    const glm::vec2 ink_center = glm::vec2(box.xMin + box.xMax, -box.yMin - box.yMax) / 2.0f;
    // The smaller ratio keeps the proportions: ink of 1000 by 500 in an area of 100 by 100 is
    // scaled by 0.1 and comes out 100 by 50, centred.
    const float scale = std::min(area.Size().x / ink_size.x, area.Size().y / ink_size.y);

    using P = const FT_Vector*;
    // The order is fixed by FreeType: move, line, curve with one control point, curve with two.
    const FT_Outline_Funcs steps{OutlineWriter::Write<'M', P>, OutlineWriter::Write<'L', P>,
                                 OutlineWriter::Write<'Q', P, P>,
                                 OutlineWriter::Write<'C', P, P, P>};
    OutlineWriter writer{area.Center() - ink_center * scale, scale};
    FT_Outline_Decompose(&face->glyph->outline, &steps, &writer);
    return writer.path;
}

}  // namespace toolkit
