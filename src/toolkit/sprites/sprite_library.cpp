/*
 * Turns YAML recipes into sprite images. `Load` parses the files of a folder and keeps their nodes
 * by name, and `Find` builds the image of a name on first request and caches it in the library. On
 * the way, `Lineage` follows the `like` links, `Recipe` merges the maps it finds, and `ImageOf`
 * either decodes a picture file or has `AddLayers` flatten shapes, glyphs, glows, stamps and
 * nested layers into one list, lowest first. Faults in a recipe throw at that point, while the
 * painting waits in a closure that owns copies of what it needs.
 */
#include "toolkit/sprites/sprite_library.h"

#include <functional>
#include <glm/gtc/constants.hpp>
#include <set>

#include "core/log.h"
#include "core/numeric.h"
#include "core/work_budget.h"
#include "engine/models/portrait.h"
#include "engine/templates/template.h"
#include "toolkit/sprites/sprite_painter.h"
#include "toolkit/text/markup.h"

namespace toolkit {
namespace {

constexpr const char* kFolder = "sprites/";
constexpr float kIconSize = 128;
// The limit for each side, in pixels; `FromLayers` applies it to painted sprites, not to decoded
// files.
constexpr float kLargestSize = 2000;
/// The stretchable middle of a box that gives no size.
constexpr float kMiddleSize = 32;
// The part of its area that a glyph fills without a `glyph_size`: in 100 pixels, 88 when it is
// alone and 60 when it sits on a shape.
constexpr float kGlyphShareAlone = 0.88f;
constexpr float kGlyphShareOnShape = 0.6f;
constexpr float kEdgeWidth = 2;
constexpr float kGlowSize = 12;
constexpr size_t kLongestLikeChain = 16;
// How many stamps may lie inside one another; the fifth fails.
constexpr int kDeepestStamp = 4;

// Every key that a reader below asks for has to be listed here too, since `Recipe` refuses a map
// with an unlisted one.
const std::set<std::string> kKeys = {
    "like",  "size",      "border",     "file",    "layers",   "shape", "points",
    "path",  "round",     "cut",        "fill",    "gradient", "edge",  "edge_width",
    "glow",  "glow_size", "inset",      "at",      "rotate",   "blur",  "clip",
    "glyph", "color",     "glyph_size", "outline", "portrait", "stamp"};

/// The keys of a sprite or of one of its layers. Its readers fail with the file and the line.
class Recipe {
public:
    /// Of several values for one key, the first counts.
    explicit Recipe(const std::vector<const core::Node*>& maps) : place_(*maps.front()) {
        // The maps come nearest first, the recipe before those that it is like, and `emplace`
        // leaves a key alone that is already there. Only pointers to the nodes are kept, so the
        // nodes must outlive the recipe.
        for (const core::Node* map : maps) {
            // A bare name has no keys of its own; the sprite that it names follows as the next
            // map.
            if (map->IsScalar()) continue;
            for (const core::Node& entry : map->Entries()) {
                if (!kKeys.contains(entry.key)) entry.Fail("a sprite has no key " + entry.key);
                values_.emplace(entry.key, &entry);
            }
        }
    }

    // A null value counts as missing, yet it still takes the key's place in `values_`. So a recipe
    // can switch off an inherited `glow` by giving the key a null value.
    bool Has(const std::string& key) const { return values_.contains(key) && !At(key).IsNull(); }
    // Points at the key's own value if there is one, otherwise at the nearest recipe as a whole.
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        (Has(key) ? At(key) : place_).Fail(what);
    }

    /// A single value counts as a list of one.
    std::vector<core::Node> List(const std::string& key) const {
        return Has(key) ? At(key).Elements() : std::vector<core::Node>();
    }
    std::string Text(const std::string& key, const std::string& fallback = {}) const {
        return Has(key) ? At(key).Text() : fallback;
    }
    float Number(const std::string& key, float fallback = 0) const {
        return Has(key) ? At(key).As<float>() : fallback;
    }

    /// One, two or four numbers, repeated to make four.
    glm::vec4 Numbers(const std::string& key, float fallback = 0) const {
        if (!Has(key)) return glm::vec4(fallback);
        const std::vector<core::Node> list = List(key);
        // The test for an empty list comes first because the remainder would divide by zero. Three
        // numbers fail as 4 % 3 is 1, and five as 4 % 5 is 4, while [3, 5] becomes 3, 5, 3, 5.
        if (list.empty() || 4 % list.size() != 0) Fail(key, key + " takes 1, 2 or 4 numbers");
        glm::vec4 numbers;
        for (int i = 0; i < 4; ++i) numbers[i] = list[i % list.size()].As<float>();
        return numbers;
    }

    std::vector<glm::vec4> Colors(const std::string& key) const {
        std::vector<glm::vec4> colors;
        for (const core::Node& node : List(key)) {
            const auto color = ParseHexColor(node.Text());
            if (!color) node.Fail(node.Text() + " is not a colour such as 4F95EF or 4F95EF80");
            colors.push_back(*color);
        }
        return colors;
    }
    // The first colour of a list, or a fully transparent one when the key is missing.
    glm::vec4 Color(const std::string& key) const {
        const std::vector<glm::vec4> colors = Colors(key);
        return colors.empty() ? glm::vec4(0) : colors.front();
    }

    bool PaintsShape() const { return Has("fill") || Has("edge"); }
    // Zero without an `edge`, even if `edge_width` is given, so that `AreaOf` and `BorderOf`
    // reserve no room for a line that is not painted.
    float EdgeWidth() const { return Has("edge") ? Number("edge_width", kEdgeWidth) : 0; }
    float GlowSize() const { return Has("glow") ? Number("glow_size", kGlowSize) : 0; }

    /// Whether it is a plain box, which can be stretched by slicing.
    bool IsBox() const {
        // Slicing stretches the middle and keeps the corners, which would distort a glyph, a free
        // outline or a radial gradient.
        return PaintsShape() && Text("shape", "box") == "box" && !Has("glyph") && !Has("path") &&
               !Has("points") && Text("gradient") != "radial";
    }

private:
    const core::Node& At(const std::string& key) const { return *values_.at(key); }

    const core::Node& place_;
    std::map<std::string, const core::Node*> values_;
};

// Ten corners, clockwise from the top, alternate between the tips at radius 0.525 and the notches
// at 0.25. The middle lies at 0.55 because the lower tips reach down less far than the top one
// reaches up: the star then spans 0.025 to about 0.975 of the height.
std::vector<glm::vec2> StarPoints() {
    constexpr int kCorners = 10;
    std::vector<glm::vec2> points;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = glm::two_pi<float>() * i / kCorners;
        const float radius = i % 2 ? 0.25f : 0.525f;
        points.emplace_back(0.5f + radius * std::sin(angle), 0.55f - radius * std::cos(angle));
    }
    return points;
}

// `path` goes before `points`, and both go before `shape`. The text of `path` is passed on
// unchanged, in pixels, while the other outlines are fitted to `area`.
std::string ShapePath(const Recipe& recipe, const Rect& area) {
    static const std::map<std::string, std::vector<glm::vec2>> kPolygons = {
        {"diamond", {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}},
        {"triangle", {{0.5, 0}, {1, 1}, {0, 1}}},
        {"hexagon",
         {{0.5, 0}, {0.933, 0.25}, {0.933, 0.75}, {0.5, 1}, {0.067, 0.75}, {0.067, 0.25}}},
        {"shield", {{0.5, 0}, {0.92, 0.14}, {0.88, 0.68}, {0.5, 1}, {0.12, 0.68}, {0.08, 0.14}}},
        {"star", StarPoints()},
    };
    if (recipe.Has("path")) return recipe.Text("path");
    if (recipe.Has("points")) {
        std::vector<glm::vec2> points;
        for (const core::Node& point : recipe.List("points")) {
            if (point.items.size() != 2) point.Fail("a point is [x, y]");
            points.emplace_back(point.items[0].As<float>(), point.items[1].As<float>());
        }
        return PolygonPath(area, points);
    }
    const std::string shape = recipe.Text("shape", "box");
    // `cut` wins over `round`; with neither, the radii are all zero and the corners are square.
    if (shape == "box") {
        return BoxPath(area, recipe.Numbers(recipe.Has("cut") ? "cut" : "round"),
                       recipe.Has("cut"));
    }
    if (shape == "circle") return EllipsePath(area);
    if (!kPolygons.contains(shape)) recipe.Fail("shape", "there is no shape " + shape);
    return PolygonPath(area, kPolygons.at(shape));
}

SpriteLayer::Gradient GradientOf(const Recipe& recipe) {
    using enum SpriteLayer::Gradient;
    static const std::map<std::string, SpriteLayer::Gradient> kGradients = {
        {"down", Down}, {"right", Right}, {"diagonal", Diagonal}, {"radial", Radial}};
    const auto found = kGradients.find(recipe.Text("gradient", "down"));
    if (found == kGradients.end()) recipe.Fail("gradient", "there is no such gradient");
    return found->second;
}

/// Finds the recipe that a node names.
using RecipeFinder = std::function<Recipe(const core::Node&)>;

/// Where a recipe is painted: the whole sprite, or the part of it that a stamp covers.
struct Canvas {
    RecipeFinder recipe_named;
    /// In the recipe's own pixels.
    glm::vec2 size;
    /// From those to the sprite's.
    glm::vec2 origin{0}, scale{1};
    // Counted in the copy of the canvas that each stamp gets, so stamps side by side do not add
    // up, only nested ones.
    int stamp_depth = 0;

    glm::vec2 Place(glm::vec2 point) const { return origin + point * scale; }
};

/// What is left for the shape once the inset, the glow and the edge have their room.
Rect AreaOf(const Recipe& recipe, const Canvas& canvas) {
    // The inset runs left, top, right, bottom. An edge is centred on the outline, so half of it
    // needs room outside. With an inset of 4, a glow of 12 and an edge of 2, each side gives up 17
    // pixels, and 128 pixels leave 17 to 111.
    const glm::vec4 inset = recipe.Numbers("inset") + recipe.GlowSize() + recipe.EdgeWidth() / 2;
    // `at` counts upwards, but the sprite's y points down, hence the sign: [3, 5] moves the area 3
    // pixels right and 5 up.
    const glm::vec2 shift = glm::vec2(recipe.Numbers("at")) * glm::vec2(1, -1);
    return {canvas.Place(glm::vec2(inset.x, inset.y) + shift),
            canvas.Place(canvas.size - glm::vec2(inset.z, inset.w) + shift)};
}

/// `layer` holds the shape's area and its effects.
void AddGlyph(std::vector<SpriteLayer>& layers, const Recipe& recipe, SpriteLayer layer) {
    const float share =
        recipe.Number("glyph_size", recipe.PaintsShape() ? kGlyphShareOnShape : kGlyphShareAlone);
    layer.area = Rect::Around(layer.area.Center(), layer.area.Size() * share);
    layer.path = GlyphPath(recipe.Text("glyph"), layer.area);
    if (layer.path.empty()) recipe.Fail("glyph", "there is no glyph " + recipe.Text("glyph"));
    if (recipe.Has("outline")) {
        // Goes below the glyph and has no fill, so the glyph covers the inner half of the stroke.
        // At a height of 96 the stroke is 8 wide, and 4 of that show around the glyph.
        SpriteLayer& outline = layers.emplace_back(layer);
        outline.edge = recipe.Color("outline");
        outline.edge_width = layer.area.Size().y / 12;
    }
    layer.fill = recipe.Has("color") ? recipe.Colors("color") : std::vector{glm::vec4(1)};
    layers.push_back(std::move(layer));
}

// Declared ahead because `AddStamp` and `AddLayers` call each other.
void AddLayers(std::vector<SpriteLayer>& layers, const Recipe& recipe, const Canvas& canvas);

/// Paints another sprite's recipe, scaled to the area.
void AddStamp(std::vector<SpriteLayer>& layers, const core::Node& name, const Rect& area,
              Canvas canvas) {
    // This is what ends a recipe that stamps itself, directly or through others. The count cannot
    // tell that from five different sprites nested in one another, which fail as well.
    if (++canvas.stamp_depth > kDeepestStamp) name.Fail(name.Text() + " stamps itself");
    const Recipe stamp = canvas.recipe_named(name);
    // The stamped sprite is laid out in its own size, or in 128 by 128 without one, even if it is
    // a box that would get another size when drawn by itself.
    canvas.size = stamp.Numbers("size", kIconSize);
    canvas.origin = area.Center() - area.Size() / 2.0f;
    // `area` is already in the sprite's pixels, so the new origin and scale replace the outer ones
    // instead of being combined with them. A recipe of 128 by 128 in an area of 64 by 32 is scaled
    // by 0.5 and 0.25.
    canvas.scale = area.Size() / canvas.size;
    AddLayers(layers, stamp, canvas);
}

void AddLayers(std::vector<SpriteLayer>& layers, const Recipe& recipe, const Canvas& canvas) {
    // Marks where this recipe's own layers begin, as the list may already hold those of others;
    // the glow has to go in right here.
    const size_t first = layers.size();
    const SpriteLayer base{.area = AreaOf(recipe, canvas),
                           .rotation = recipe.Number("rotate"),
                           .blur = core::RoundToInt(recipe.Number("blur")),
                           .clipped = recipe.Text("clip") == "true"};
    if (recipe.PaintsShape()) {
        SpriteLayer& shape = layers.emplace_back(base);
        shape.path = ShapePath(recipe, base.area);
        shape.fill = recipe.Colors("fill");
        shape.gradient = GradientOf(recipe);
        shape.edge = recipe.Color("edge");
        // A stroke has a single width, so under an uneven stamp it follows the horizontal scale.
        shape.edge_width = recipe.EdgeWidth() * canvas.scale.x;
    }
    if (recipe.Has("glyph")) AddGlyph(layers, recipe, base);
    // The glow follows the lowest layer just added: the shape, or else the glyph's outline or the
    // glyph itself. Without any of them there is nothing to glow.
    if (recipe.Has("glow") && layers.size() > first) {
        SpriteLayer glow = layers[first];
        glow.edge = recipe.Color("glow");
        // Together, stroke and blur fill the room that `AreaOf` left around a shape. For an edge
        // of 2 and a glow of 12, the stroke becomes 8 wide and reaches 4 pixels out, and the blur
        // of 9 takes it to 13, which is the glow plus half the edge.
        glow.edge_width += recipe.GlowSize() / 2;
        glow.blur = core::RoundToInt(recipe.GlowSize() * 0.75f);
        // A filled outline glows as a whole, in one colour even if it had a gradient; one that is
        // only an edge glows along its line.
        if (!glow.fill.empty()) glow.fill = {glow.edge};
        layers.insert(layers.begin() + first, glow);
    }
    for (const core::Node& name : recipe.List("stamp")) AddStamp(layers, name, base.area, canvas);
    // Stamps fill the area of this recipe, but nested layers get the whole canvas again, so this
    // recipe's inset, rotation and blur do not carry over to them. Each is read from its own node
    // alone and lies above what came before.
    for (const core::Node& node : recipe.List("layers")) {
        AddLayers(layers, Recipe({&node}), canvas);
    }
}

/// A box is sliced just inside its corners.
glm::vec4 BorderOf(const Recipe& recipe) {
    // A border that is given counts as it is. Anything but a box gets zeros without one, and so is
    // not sliced.
    if (recipe.Has("border") || !recipe.IsBox()) return recipe.Numbers("border");
    const glm::vec4 radii = recipe.Numbers(recipe.Has("cut") ? "cut" : "round");
    const float corner = std::max({radii.x, radii.y, radii.z, radii.w});
    // The glow counts twice, as it spreads to both sides of the outline. With `round` 10, an edge
    // of 2 and a glow of 12, each border is 10 + 2 + 24 + 2 = 38, and a box without a size becomes
    // 76 + 32 = 108 pixels square.
    const float soft = 2 * recipe.GlowSize() + recipe.Number("blur");
    return glm::ceil(recipe.Numbers("inset") + corner + recipe.EdgeWidth() + soft + 2.0f);
}

SpriteImage FromFile(const Recipe& recipe) {
    try {
        using engine::ImageFormat;
        // Decoded at once rather than when drawn, because `ImageOf` needs the size to check the
        // border.
        Bitmap bitmap = Bitmap::Decode(engine::BuiltIn().Read(kFolder + recipe.Text("file")),
                                       {ImageFormat::Png, ImageFormat::Jpeg, ImageFormat::Svg});
        return {bitmap.size, {}, [bitmap] { return bitmap; }};
    } catch (const core::Error& error) {
        // Thrown again from here so that the message carries the place in the recipe.
        recipe.Fail("file", error.what());
    }
}

/// Over what has been painted, and only where something has.
void AddPortrait(Bitmap& bitmap, const core::Node& recipe) {
    // A portrait that fails is logged and the bitmap stays as it was, since its pixels change only
    // after the drawing has succeeded.
    try {
        // Its own budget, since a sprite is drawn when it is first shown, within no load.
        const core::WorkBudget work("the portrait of a sprite at " + recipe.Where(),
                                    SpriteLibrary::kPortraitWork);
        const engine::Image portrait = engine::DrawPortrait(recipe, engine::BuiltIn(), bitmap.size);
        for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
            const glm::vec4 under = bitmap.pixels[i];
            const glm::vec4 over = glm::vec4(portrait.pixels[i]) / 255.0f;
            // The bitmap's colours are already multiplied by their alpha, so the portrait's are
            // scaled by the alpha beneath. That alpha stays the same: over a pixel with alpha 128,
            // an opaque red of 0.5 gives red 64 and alpha 128, and over an empty pixel nothing
            // appears.
            bitmap.pixels[i] = glm::mix(under, glm::vec4(glm::vec3(over), 1) * under.a, over.a);
        }
    } catch (const core::Error& error) {
        core::LogError("[Error] : {}", error.what());
    }
}

SpriteImage FromLayers(const Recipe& recipe, glm::vec4 border, const RecipeFinder& finder) {
    const glm::vec2 sliced(border.x + border.z, border.y + border.w);
    const glm::vec2 size = recipe.IsBox() && !recipe.Has("size")
                               ? sliced + kMiddleSize
                               : glm::vec2(recipe.Numbers("size", kIconSize));
    // Written as a negated whole so that a size that is not a number fails as well.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= kLargestSize && size.y <= kLargestSize)) {
        recipe.Fail("size", fmt::format("a size is between 1 and {}", kLargestSize));
    }
    std::vector<SpriteLayer> layers;
    // Done now, so that a faulty layer fails in `Find` and not while drawing.
    AddLayers(layers, recipe, {finder, size});
    // The closure outlives the recipe, so it holds copies of the layers and the portrait nodes.
    // Portraits come last, over every layer.
    return {size, {}, [size, layers, portraits = recipe.List("portrait")] {
                Bitmap bitmap = PaintSprite(size, layers);
                for (const core::Node& portrait : portraits) AddPortrait(bitmap, portrait);
                return bitmap;
            }};
}

SpriteImage ImageOf(const Recipe& recipe, const RecipeFinder& finder) {
    glm::vec4 border = BorderOf(recipe);
    SpriteImage image = recipe.Has("file") ? FromFile(recipe) : FromLayers(recipe, border, finder);
    // A pill's corners meet in its middle, and a border must leave something to stretch.
    const glm::vec2 widest = (image.size - 1) / 2;
    // Only a computed border is narrowed; one that was given and is too wide fails below. For 64
    // pixels the limit is 31.5 a side, which leaves one pixel to stretch.
    if (!recipe.Has("border")) border = glm::min(border, glm::vec4(widest, widest));
    if (border.x + border.z >= image.size.x || border.y + border.w >= image.size.y) {
        recipe.Fail("border", "the border leaves no middle");
    }
    image.border = {border.x, border.y, border.z, border.w};
    return image;
}

}  // namespace

std::shared_ptr<SpriteLibrary> SpriteLibrary::Load(engine::AssetSource& assets,
                                                   const std::string& folder) {
    const auto library = std::make_shared<SpriteLibrary>();
    for (const std::string& file : assets.Files(folder)) {
        if (!file.ends_with(".yaml")) continue;
        try {
            // Within the budget of a template, which is read from its file as these are.
            const core::WorkBudget work("the sprites " + file, engine::Template::kLoadWork);
            library->ReadFile(core::Node::Parse(core::AsText(assets.Read(file)), file));
        } catch (const core::Error& error) {
            // One bad file is noted for `Check` and the others are still read.
            core::LogWarning("Cannot read sprites: {}", error.what());
            library->problems_.push_back(error.what());
        }
    }
    return library;
}

void SpriteLibrary::ReadFile(const core::Node& document) {
    for (const core::Node& recipe : document.Entries()) {
        // The first definition of a name stays, and a later one is only noted as a problem. The
        // nodes are copied into the map, where their addresses stay fixed for the pointers that
        // `Lineage` hands out.
        const auto [first, is_new] = recipes_.emplace(recipe.key, recipe);
        if (is_new) continue;
        problems_.push_back(fmt::format("{}: {} is already defined at {}", recipe.Where(),
                                        recipe.key, first->second.Where()));
    }
}

std::shared_ptr<SpriteLibrary> SpriteLibrary::Current() {
    return engine::BuiltIn().Load<SpriteLibrary>(kFolder);
}

std::vector<const core::Node*> SpriteLibrary::Lineage(const core::Node& recipe) const {
    std::vector<const core::Node*> lineage{&recipe};
    // The starting node counts too, so a lineage may hold 15 nodes. Reaching 16 ends the loop and
    // is taken for a circle, which would otherwise never end.
    while (lineage.size() < kLongestLikeChain) {
        // A bare name is short for {like: name}.
        const core::Node* like =
            lineage.back()->IsScalar() ? lineage.back() : lineage.back()->Find("like");
        if (!like) return lineage;
        const auto found = recipes_.find(like->Text());
        if (found == recipes_.end()) like->Fail("there is no sprite " + like->Text());
        lineage.push_back(&found->second);
    }
    recipe.Fail(recipe.key + " is like itself");
}

std::shared_ptr<const SpriteImage> SpriteLibrary::Find(std::string_view name) {
    const std::shared_ptr<SpriteLibrary> library = Current();
    auto image = library->images_.find(name);
    if (image == library->images_.end()) {
        const auto recipe = library->recipes_.find(name);
        if (recipe == library->recipes_.end())
            throw core::Error("there is no sprite " + std::string(name));
        // To `Lineage`, a name is the same as a recipe that is like that sprite.
        const auto read = [&](const core::Node& node) { return Recipe(library->Lineage(node)); };
        // The image is built before anything is stored, so a recipe that throws leaves no entry
        // and throws again next time.
        image = library->images_.emplace(name, ImageOf(read(recipe->second), read)).first;
    }
    // Each sprite keeps the library loaded, so a name stands for one image while any is in use.
    return {library, &image->second};
}

// Tells only that a recipe of that name was read; `Find` may still fail on what it says.
bool SpriteLibrary::Has(std::string_view name) { return Current()->recipes_.contains(name); }

std::vector<std::string> SpriteLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : Current()->recipes_) names.push_back(name);
    return names;
}

std::vector<std::string> SpriteLibrary::Check() {
    std::vector<std::string> problems = Current()->problems_;
    for (const std::string& name : Names()) {
        try {
            // Called for its errors alone. It stops at the first fault, so each name adds at most
            // one problem here.
            Find(name);
        } catch (const core::Error& error) {
            problems.push_back(error.what());
        }
    }
    // A portrait is painted only when its sprite is first drawn, and one that cannot be, by a key
    // or value of its own or its missing model, leaves the sprite without it.
    for (const auto& [name, recipe] : Current()->recipes_) {
        // Looks at the recipe's own keys and not at its lineage, so an inherited portrait is
        // reported once, under the sprite that defines it.
        const core::Node* portraits = recipe.IsMap() ? recipe.Find("portrait") : nullptr;
        if (!portraits) continue;
        for (const core::Node& portrait : portraits->Elements()) {
            try {
                // Nothing is drawn here, so the smallest size will do.
                engine::ReadPortraitView(portrait, glm::ivec2(1));
            } catch (const core::Error& error) {
                problems.push_back(fmt::format("{} (in the portrait of {})", error.what(), name));
                continue;
            }
            const core::Node* model = portrait.Find("model");
            // Asks only whether the file is there; the model is not loaded.
            if (engine::BuiltIn().Has(model->scalar + ".yaml")) continue;
            problems.push_back(fmt::format(
                "{}: the portrait of {} names the model {}, and there is no {}.yaml under "
                "resources/",
                model->Where(), name, model->scalar, model->scalar));
        }
    }
    return problems;
}

}  // namespace toolkit
