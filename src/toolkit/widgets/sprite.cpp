/*
 * Turns names and numbers from a layout into sprites and pictures, and those into quads. A
 * sprite's name is looked up when it is read or set, and the image found is held beside it;
 * drawing asks the atlas for that image at the density needed, then slices, mirrors and cuts. A
 * picture holds a texture instead and adds a single quad.
 */
#include "toolkit/widgets/sprite.h"

#include "core/log.h"
#include "engine/render/texture.h"
#include "engine/templates/schema.h"
#include "toolkit/drawing/atlas.h"
#include "toolkit/sprites/sprite_library.h"

/// [left, bottom, width, height]
template <>
struct engine::FieldType<toolkit::Rect> {
    static void Read(toolkit::Rect& rect, const Node& node, const ReadContext&) {
        const Vec4 numbers = ReadVector(node, 4);
        // [10, 20, 30, 40] becomes the corners (10, 20) and (40, 60).
        rect = {Vec2(numbers), Vec2(numbers) + Vec2(numbers.z, numbers.w)};
    }
};

template <>
struct engine::FieldType<toolkit::Sprite::Source> {
    static void Read(toolkit::Sprite::Source& source, const Node& node, const ReadContext&) {
        source = toolkit::Sprite::Source::Find(node.Text(), node.Where());
    }
};

template <>
struct engine::FieldType<toolkit::Picture::Source> {
    static void Read(toolkit::Picture::Source& source, const Node& node, const ReadContext&) {
        const auto image = toolkit::SpriteLibrary::Find(node.Text());
        // Each reading makes a new texture, even for a name read before.
        source.texture = std::make_shared<Texture>(image->paint().Straightened());
    }
};

namespace toolkit {

Sprite::Source Sprite::Source::Find(std::string_view name, std::string_view user) {
    Source source{std::string(name)};
    try {
        if (!name.empty()) source.image = SpriteLibrary::Find(name);
    } catch (const core::Error& error) {
        // The source keeps the unknown name with a null image, so `SetName` with the same name
        // returns early and neither looks it up nor logs again.
        core::LogError("[Error] : {}: {}", user, error.what());
    }
    return source;
}

void Sprite::Describe(Schema<Sprite>& schema) {
    schema.Inherit<Widget>();
    schema.Field("name", &Sprite::source_);
    schema.Field("fill", &Sprite::fill_);
    schema.Field("amount", &Sprite::amount_);
    schema.Field("invert", &Sprite::invert_);
    schema.Field("flip_x", &Sprite::flip_x_);
    schema.Field("flip_y", &Sprite::flip_y_);
    schema.Field("gray", &Sprite::gray_);
    schema.Shorthand("name");
    schema.AfterReading(&Sprite::DefaultToNativeSize);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(Sprite, "sprite");

void Sprite::DefaultToNativeSize() {
    // Both axes must be zero: a size with only one of them set is kept.
    if (GivenSize() == Vec2(0)) SetNativeSize();
}

void Sprite::SetName(std::string_view name) {
    if (name == Name()) return;
    source_ = Source::Find(name, object().name);
    Invalidate();
}

Vec2 Sprite::NativeSize() const { return source_.image ? Vec2(source_.image->size) : Vec2(0); }

void Sprite::SetNativeSize() {
    // Without an image the native size is zero, which would wipe out the size given.
    if (source_.image) SetSize(NativeSize());
}

void Sprite::SetFlip(bool horizontally, bool vertically) {
    Change(flip_x_, horizontally);
    Change(flip_y_, vertically);
}

void Sprite::BuildQuads(Quads& quads, float pixels_per_unit) const {
    const Rect area = LocalRect();
    if (!source_.image || area.IsEmpty()) return;
    const bool sliced = source_.image->border != Border{};
    // A plain 100 by 50 sprite shown at 300 by 100 stretches by (3, 2), so the atlas is asked for
    // 3 times the density. A sliced one counts as unstretched, whatever its area.
    const Vec2 stretch = sliced ? Vec2(1) : area.Size() / NativeSize();
    const Atlas::Region region = Atlas::Instance().SpriteRegion(
        source_.image, pixels_per_unit * std::max(stretch.x, stretch.y));

    AddSliced(quads, area, region.uv, NativeSize(), source_.image->border);
    if (flip_x_ || flip_y_) Mirror(quads, area, flip_x_, flip_y_);
    // The cut follows the mirroring and is not told of the flips, so a flip turns the image but
    // not the side that the fill starts from.
    CutToFill(quads, area, fill_, amount_, invert_);
    for (Quad& quad : quads) {
        quad.color = Tint();
        quad.page = region.page;
    }
}

void Picture::Describe(Schema<Picture>& schema) {
    schema.Inherit<Widget>();
    schema.Field("sprite", &Picture::source_);
    schema.Field("uv", &Picture::uv_);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(Picture, "picture");

void Picture::BuildQuads(Quads& quads, float) const {
    if (!source_.texture) return;
    // A picture's first row is its top.
    const Rect flipped{{uv_.min.x, 1 - uv_.min.y}, {uv_.max.x, 1 - uv_.max.y}};
    // A `uv_` from 0 to 0.25 in height becomes 1 to 0.75, so here `min.y` is the greater.
    quads.push_back(MakeQuad(LocalRect(), flipped));
    quads.back().color = Tint();
}

}  // namespace toolkit
