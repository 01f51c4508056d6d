/*
 * Bakes named YAML recipes into sprites in two passes. BakeSprites hands the files in path order
 * to one Baker, which first stores the entries by name and then bakes them, so that `like` can
 * name a sprite of a file read later. Baking merges the chain of `like` into one Recipe, works out
 * the slicing border, and then decodes a picture or turns the recipe into layers and paints them.
 * The border comes first because a box without a size is measured from it. A recipe's fault
 * becomes a problem with its file and line.
 */
#include "tools/content/sprites/sprite_baker.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <glm/gtc/constants.hpp>

#include "core/error.h"
#include "core/files.h"
#include "core/numeric.h"
#include "core/parse.h"
#include "toolkit/text/markup.h"
#include "tools/content/sprites/sprite_painter.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using toolkit::Rect;

constexpr float kIconSize = 128;
constexpr float kLargestSize = 2000;
/// The stretchable middle of a box that gives no size.
constexpr float kMiddleSize = 32;
constexpr float kGlyphShareAlone = 0.88f;
constexpr float kGlyphShareOnShape = 0.6f;
constexpr float kEdgeWidth = 2;
constexpr float kGlowSize = 12;
constexpr int kLongestLikeChain = 16;

// Inherit refuses a key that is not here, so a new key has to join this set as well as gain a
// reader.
const std::set<std::string> kKeys = {"like",      "size",     "border", "file",       "layers",
                                     "shape",     "points",   "path",   "round",      "cut",
                                     "fill",      "gradient", "edge",   "edge_width", "glow",
                                     "glow_size", "inset",    "at",     "rotate",     "blur",
                                     "clip",      "glyph",    "color",  "glyph_size", "outline"};

/// The keys of a sprite or of one of its layers. Its readers throw `core::ParseError`.
class Recipe {
public:
    /// Keeps the keys that it already has.
    void Inherit(const YAML::Node& node) {
        if (!node.IsMap()) throw core::ParseError("expected keys and values");
        for (const auto& entry : node) {
            const std::string& key = entry.first.Scalar();
            if (!kKeys.contains(key)) throw core::ParseError("unknown key '" + key + "'");
            // `emplace` leaves an existing key alone, so recipes must be merged from the nearest
            // outwards: with size 64 in the sprite and 32 in the one that it is like, 64 stays.
            values_.emplace(key, entry.second);
        }
    }

    bool Has(const std::string& key) const { return values_.contains(key); }

    /// A single value counts as a list of one.
    std::vector<YAML::Node> List(const std::string& key) const {
        // An absent key gives an empty list, so callers can loop over it without asking Has first.
        if (!Has(key)) return {};
        const YAML::Node& node = values_.at(key);
        if (!node.IsSequence()) return {node};
        return {node.begin(), node.end()};
    }

    std::string Text(const std::string& key, const std::string& fallback = {}) const {
        return Has(key) ? values_.at(key).Scalar() : fallback;
    }
    float Number(const std::string& key, float fallback = 0) const {
        return Has(key) ? core::Parse<float>(Text(key)) : fallback;
    }

    /// One, two or four numbers, repeated to make four.
    glm::vec4 Numbers(const std::string& key, float fallback = 0) const {
        if (!Has(key)) return glm::vec4(fallback);
        const std::vector<YAML::Node> list = List(key);
        // The empty test comes first, as a remainder by zero is undefined. Three entries leave 4 %
        // 3 = 1 and five leave 4, so both are refused.
        if (list.empty() || 4 % list.size() != 0) {
            throw core::ParseError("'" + key + "' takes 1, 2 or 4 numbers");
        }
        glm::vec4 numbers;
        // The index wraps around: [8, 4] becomes 8, 4, 8, 4, which as an inset takes 8 off both
        // sides in x and 4 off both in y.
        for (int i = 0; i < 4; ++i) numbers[i] = core::Parse<float>(list[i % list.size()].Scalar());
        return numbers;
    }

    std::vector<glm::vec4> Colors(const std::string& key) const {
        std::vector<glm::vec4> colors;
        for (const YAML::Node& node : List(key)) {
            const auto color = toolkit::ParseHexColor(node.Scalar());
            if (!color) throw core::ParseError("'" + node.Scalar() + "' is not RRGGBB[AA]");
            colors.push_back(*color);
        }
        return colors;
    }
    glm::vec4 Color(const std::string& key) const {
        const std::vector<glm::vec4> colors = Colors(key);
        return colors.empty() ? glm::vec4(0) : colors.front();
    }

    // A `shape` with neither fill nor edge adds no layer. The answer also picks the default size
    // of a glyph.
    bool PaintsShape() const { return Has("fill") || Has("edge"); }
    // A width without an `edge` counts as 0, so AreaOf and BorderOf keep no room for an edge that
    // is not drawn. GlowSize follows the same rule.
    float EdgeWidth() const { return Has("edge") ? Number("edge_width", kEdgeWidth) : 0; }
    float GlowSize() const { return Has("glow") ? Number("glow_size", kGlowSize) : 0; }

    /// Whether it is a plain box, which can be stretched by slicing.
    bool IsBox() const {
        // Stretching the middle would distort a circle, a glyph or a radial gradient. Rounded and
        // cut corners stay inside the border, so such a box still counts.
        return PaintsShape() && Text("shape", "box") == "box" && !Has("glyph") && !Has("path") &&
               !Has("points") && Text("gradient") != "radial";
    }

private:
    std::map<std::string, YAML::Node> values_;
};

std::vector<glm::vec2> StarPoints() {
    constexpr int kCorners = 10;
    std::vector<glm::vec2> points;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = glm::two_pi<float>() * i / kCorners;
        // Even corners are the tips and odd ones the notches. The centre lies at 0.55 rather than
        // 0.5 because the lower tips reach less far: the top tip is at 0.55 - 0.525 = 0.025 and
        // the lower two at about 0.975, which leaves equal margins.
        const float radius = i % 2 ? 0.25f : 0.525f;
        points.emplace_back(0.5f + radius * std::sin(angle), 0.55f - radius * std::cos(angle));
    }
    return points;
}

std::string ShapePath(const Recipe& recipe, const Rect& area) {
    static const std::map<std::string, std::vector<glm::vec2>> kPolygons = {
        {"diamond", {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}},
        {"triangle", {{0.5, 0}, {1, 1}, {0, 1}}},
        {"hexagon",
         {{0.5, 0}, {0.933, 0.25}, {0.933, 0.75}, {0.5, 1}, {0.067, 0.75}, {0.067, 0.25}}},
        {"shield", {{0.5, 0}, {0.92, 0.14}, {0.88, 0.68}, {0.5, 1}, {0.12, 0.68}, {0.08, 0.14}}},
        {"star", StarPoints()},
    };
    // `path` wins over `points`, and both over `shape`. A path is returned as written, not fitted
    // to `area` here, while the polygons are given in fractions of it.
    if (recipe.Has("path")) return recipe.Text("path");
    if (recipe.Has("points")) {
        std::vector<glm::vec2> points;
        for (const YAML::Node& point : recipe.List("points")) {
            points.emplace_back(point[0].as<float>(), point[1].as<float>());
        }
        return PolygonPath(area, points);
    }
    const std::string shape = recipe.Text("shape", "box");
    // With both keys present `cut` wins and `round` is ignored. With neither, the four radii are
    // 0.
    if (shape == "box") {
        return BoxPath(area, recipe.Numbers(recipe.Has("cut") ? "cut" : "round"),
                       recipe.Has("cut"));
    }
    if (shape == "circle") return EllipsePath(area);
    if (!kPolygons.contains(shape)) throw core::ParseError("unknown shape '" + shape + "'");
    return PolygonPath(area, kPolygons.at(shape));
}

SpriteLayer::Gradient GradientOf(const Recipe& recipe) {
    using enum SpriteLayer::Gradient;
    static const std::map<std::string, SpriteLayer::Gradient> kGradients = {
        {"down", Down}, {"right", Right}, {"diagonal", Diagonal}, {"radial", Radial}};
    // This is read for each painted shape, so an unknown word is an error even where the shape has
    // one colour or none.
    const auto found = kGradients.find(recipe.Text("gradient", "down"));
    if (found == kGradients.end()) throw core::ParseError("unknown gradient");
    return found->second;
}

/// What is left for the shape once the inset, the glow and the edge have their room.
Rect AreaOf(const Recipe& recipe, glm::vec2 size) {
    // Half of the edge lies outside the path, hence the division. With size 128, inset 4 and the
    // default glow and edge, each side loses 4 + 12 + 1 = 17, and the area runs from 17 to 111.
    const glm::vec4 inset = recipe.Numbers("inset") + recipe.GlowSize() + recipe.EdgeWidth() / 2;
    // Both corners move alike, so the area keeps its size. The sign of y is turned: `at: [3, 5]`
    // adds 3 to x and takes 5 from y.
    const glm::vec2 shift = glm::vec2(recipe.Numbers("at")) * glm::vec2(1, -1);
    return {glm::vec2(inset.x, inset.y) + shift, size - glm::vec2(inset.z, inset.w) + shift};
}

/// `layer` holds the shape's area and its effects.
void AddGlyph(std::vector<SpriteLayer>& layers, const Recipe& recipe, SpriteLayer layer) {
    const float share =
        recipe.Number("glyph_size", recipe.PaintsShape() ? kGlyphShareOnShape : kGlyphShareAlone);
    layer.area = Rect::Around(layer.area.Center(), layer.area.Size() * share);
    layer.path = GlyphPath(recipe.Text("glyph"), layer.area);
    if (layer.path.empty()) throw core::ParseError("unknown glyph '" + recipe.Text("glyph") + "'");
    if (recipe.Has("outline")) {
        // The copy is taken before the glyph gets its fill, so this layer has only an edge, and it
        // precedes the glyph in the list. The reference must not be used after the next push_back,
        // which may move the elements.
        SpriteLayer& outline = layers.emplace_back(layer);
        outline.edge = recipe.Color("outline");
        outline.edge_width = layer.area.Size().y / 12;
    }
    layer.fill = recipe.Has("color") ? recipe.Colors("color") : std::vector{glm::vec4(1)};
    layers.push_back(std::move(layer));
}

void AddLayers(std::vector<SpriteLayer>& layers, const Recipe& recipe, glm::vec2 size) {
    // The glow is inserted at this index, ahead of this recipe's own layers but after those that
    // its parents have added.
    const size_t first = layers.size();
    const SpriteLayer base{.area = AreaOf(recipe, size),
                           .rotation = recipe.Number("rotate"),
                           .blur = core::RoundToInt(recipe.Number("blur")),
                           .clipped = core::Parse<bool>(recipe.Text("clip", "false"))};
    if (recipe.PaintsShape()) {
        SpriteLayer& shape = layers.emplace_back(base);
        shape.path = ShapePath(recipe, base.area);
        shape.fill = recipe.Colors("fill");
        shape.gradient = GradientOf(recipe);
        shape.edge = recipe.Color("edge");
        shape.edge_width = recipe.EdgeWidth();
    }
    if (recipe.Has("glyph")) AddGlyph(layers, recipe, base);
    if (recipe.Has("glow") && layers.size() > first) {
        // The glow copies the recipe's first layer: the shape, or else the glyph's outline, or
        // else the glyph. It has to be a copy, as the insertion below moves the elements.
        SpriteLayer glow = layers[first];
        glow.edge = recipe.Color("glow");
        // With the default sizes the edge grows from 2 to 2 + 6 = 8, and the blur becomes 9.
        glow.edge_width += recipe.GlowSize() / 2;
        glow.blur = core::RoundToInt(recipe.GlowSize() * 0.75f);
        // A shape without a fill stays hollow, so that only its line glows.
        if (!glow.fill.empty()) glow.fill = {glow.edge};
        layers.insert(layers.begin() + first, glow);
    }
    for (const YAML::Node& node : recipe.List("layers")) {
        // A nested layer starts from an empty recipe and takes nothing from its parent. It is laid
        // out in the whole sprite's size, not in the parent's area.
        Recipe layer;
        layer.Inherit(node);
        AddLayers(layers, layer, size);
    }
}

/// A box is sliced just inside its corners.
glm::vec4 BorderOf(const Recipe& recipe) {
    if (recipe.Has("border") || !recipe.IsBox()) return recipe.Numbers("border");
    const glm::vec4 radii = recipe.Numbers(recipe.Has("cut") ? "cut" : "round");
    const float corner = std::max({radii.x, radii.y, radii.z, radii.w});
    const float soft = 2 * recipe.GlowSize() + recipe.Number("blur");
    // With round 10 and the default edge each side gets 10 + 2 + 2 = 14; a default glow adds 24
    // more. The largest radius serves all four sides.
    return glm::ceil(recipe.Numbers("inset") + corner + recipe.EdgeWidth() + soft + 2.0f);
}

toolkit::Bitmap Paint(const Recipe& recipe, glm::vec4 border) {
    const glm::vec2 sliced(border.x + border.z, border.y + border.w);
    // A box with borders of 14 becomes 14 + 14 + 32 = 60 wide. Anything else without a size is a
    // square of kIconSize.
    const glm::vec2 size = recipe.IsBox() && !recipe.Has("size")
                               ? sliced + kMiddleSize
                               : glm::vec2(recipe.Numbers("size", kIconSize));
    // Written as a negation so that a NaN, for which each comparison is false, is refused too.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= kLargestSize && size.y <= kLargestSize)) {
        throw core::ParseError(fmt::format("a size is between 1 and {}", kLargestSize));
    }
    std::vector<SpriteLayer> layers;
    AddLayers(layers, recipe, size);
    return PaintSprite(size, layers);
}

class Baker {
public:
    void Read(const fs::path& file) {
        try {
            const YAML::Node document = YAML::LoadFile(file);
            // The whole file is parsed before the first Add, so a syntax error leaves out all of
            // its sprites. An empty file is no map and is reported as well.
            if (!document.IsMap()) return Report(file, 0, "expected names and their recipes");
            for (const auto& entry : document) Add(file, entry.first, entry.second);
        } catch (const YAML::Exception& error) {
            Report(file, error.mark.line, error.msg);
        }
    }

    BakedSprites Finish() {
        for (const auto& [name, source] : sources_) {
            try {
                result_.sprites.emplace(name, Bake(source));
            } catch (const std::runtime_error& error) {
                Report(source.file, source.line, name + ": " + error.what());
            }
        }
        // The result is moved out, so a Baker serves for one bake.
        return std::move(result_);
    }

private:
    struct Source {
        YAML::Node node;
        fs::path file;
        int line = 0;
    };

    void Report(const fs::path& file, int line_from_zero, const std::string& problem) {
        result_.problems.push_back(
            fmt::format("{}:{}: {}", file.string(), line_from_zero + 1, problem));
    }

    void Add(const fs::path& file, const YAML::Node& name, const YAML::Node& node) {
        // The first definition stays and a later one is only reported. Sorted files make it the
        // same one on each run.
        const auto [entry, is_new] =
            sources_.try_emplace(name.Scalar(), Source{node, file, name.Mark().line});
        if (is_new) return;
        Report(file, name.Mark().line,
               name.Scalar() + " is already defined in " + entry->second.file.string());
    }

    /// Follows `like`, for which a bare name is short.
    Recipe Resolve(const Source* source) const {
        Recipe recipe;
        // The count includes the sprite itself. A circle such as a, b, a never meets a recipe
        // without `like` and falls through to the throw, as does a longer chain.
        for (int i = 0; i < kLongestLikeChain; ++i) {
            const YAML::Node& node = source->node;
            if (!node.IsScalar()) recipe.Inherit(node);
            if (!node.IsScalar() && !node["like"]) return recipe;
            const std::string like = node.IsScalar() ? node.Scalar() : node["like"].Scalar();
            if (!sources_.contains(like)) throw core::ParseError("unknown sprite '" + like + "'");
            source = &sources_.at(like);
        }
        throw core::ParseError("it is like itself");
    }

    toolkit::SpriteImage Bake(const Source& source) const {
        const Recipe recipe = Resolve(&source);
        const glm::vec4 border = BorderOf(recipe);
        toolkit::Bitmap bitmap = recipe.Has("file")
                                     ? Load(source.file.parent_path() / recipe.Text("file"))
                                     : Paint(recipe, border);
        // A pill's corners meet in its middle, and a border must leave something to stretch.
        const glm::vec2 widest = (bitmap.size - 1) / 2;
        // Only a computed border is shrunk: at a width of 25 it is held to 12 a side, which leaves
        // one pixel. A given border is kept as it is, and the test below refuses it if it is too
        // wide.
        const glm::vec4 kept =
            recipe.Has("border") ? border : glm::min(border, glm::vec4(widest, widest));
        if (kept.x + kept.z >= bitmap.size.x || kept.y + kept.w >= bitmap.size.y) {
            throw core::ParseError("the border leaves no middle");
        }
        return {std::move(bitmap), {kept.x, kept.y, kept.z, kept.w}};
    }

    static toolkit::Bitmap Load(const fs::path& file) {
        const std::optional<core::Bytes> bytes = core::ReadFile(file);
        if (!bytes) throw core::ParseError("cannot read " + file.string());
        return toolkit::Bitmap::Decode(*bytes);
    }

    std::map<std::string, Source> sources_;
    BakedSprites result_;
};

}  // namespace

BakedSprites BakeSprites(const fs::path& folder) {
    std::set<fs::path> files;
    std::error_code no_folder;
    // With the error code a missing folder yields no entries instead of an exception, and the
    // result is empty.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, no_folder)) {
        if (entry.path().extension() == ".yaml") files.insert(entry.path());
    }
    Baker baker;
    for (const fs::path& file : files) baker.Read(file);
    return baker.Finish();
}

}  // namespace content
