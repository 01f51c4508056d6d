// Textures as assets: picture files, single colours and recipes.
#include "core/random.h"
#include "core/work_budget.h"
#include "engine/models/portrait.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/templates/field_types.h"

namespace engine {
namespace {

constexpr int kNoiseOctaves = 4;
/// What painting a pixel costs, in the units of `core::WorkBudget`, without noise: its pattern, the
/// look-up of its colour in the gradient and the blend, some 30 ns, several times what a decoded
/// pixel is charged for its 4 bytes.
constexpr uint64_t kPaintWorkAPixel = 16;

/// Value noise from 0 to 1 that repeats `cells` times across the unit square, at one octave of
/// the clouds over a picture. Each corner's value is drawn once, each column's and row's place
/// among the cells found once, and the noise along a row of corners blended across once for the
/// rows of pixels between it and the next.
class NoiseOctave {
public:
    NoiseOctave(glm::ivec2 size, int cells)
        : cells_(cells), corners_(static_cast<size_t>(cells) * cells) {
        core::ChargeWork(corners_.size() * sizeof(float) + (size.x + size.y) * sizeof(Place) +
                         std::size(lines_) * size.x * sizeof(float));
        for (int y = 0; y < cells; ++y) {
            for (int x = 0; x < cells; ++x)
                corners_[y * cells + x] = core::Random((x * 1024 + y) * 1024 + cells).Range(0, 1);
        }
        columns_ = Places(size.x);
        rows_ = Places(size.y);
        for (Line& line : lines_) line.values.resize(size.x);
    }

    /// Adds this octave's noise along the row `y`, less a half and divided by `weight`, to each
    /// column's sum.
    void AddRow(int y, float weight, std::vector<float>& sums) {
        const Place& row = rows_[y];
        const float* above = LineAlong(row.cell, row.next);
        const float* below = LineAlong(row.next, row.cell);
        float* sum = sums.data();
        for (size_t x = 0; x < sums.size(); ++x)
            sum[x] += (Blend(above[x], below[x], row.share) - 0.5f) / weight;
    }

private:
    /// Where a column or a row of pixels falls: its cell, the next one round, and how far across
    /// its cell it lies, eased.
    struct Place {
        int cell, next;
        float share;
    };
    /// The noise along one row of corners, at each column of pixels.
    struct Line {
        int cell = -1;
        std::vector<float> values;
    };

    /// Without the clamping of `Lerp`: the shares are within 0 and 1 already, and builds that
    /// check each step run these loops many times faster so, as they do over plain pointers.
    static float Blend(float from, float to, float share) { return from + (to - from) * share; }

    std::vector<Place> Places(int pixels) const {
        std::vector<Place> places(pixels);
        for (int i = 0; i < pixels; ++i) {
            const float at = (i + 0.5f) / pixels * static_cast<float>(cells_);
            const int cell = static_cast<int>(at);
            places[i] = {cell % cells_, (cell + 1) % cells_,
                         glm::smoothstep(0.0f, 1.0f, glm::fract(at))};
        }
        return places;
    }

    /// The line along the row of corners `cell`, blended now unless it is kept, in place of
    /// any but the line of `other`, which the same pixels use.
    const float* LineAlong(int cell, int other) {
        for (const Line& line : lines_) {
            if (line.cell == cell) return line.values.data();
        }
        Line& line = lines_[0].cell == other ? lines_[1] : lines_[0];
        line.cell = cell;
        const float* corners = &corners_[cell * cells_];
        const Place* column = columns_.data();
        float* value = line.values.data();
        for (size_t x = 0; x < line.values.size(); ++x) {
            value[x] = Blend(corners[column[x].cell], corners[column[x].next], column[x].share);
        }
        return line.values.data();
    }

    int cells_;
    /// By rows of cells.
    std::vector<float> corners_;
    std::vector<Place> columns_, rows_;
    Line lines_[2];
};

/// Octaves of value noise, each of twice the cells of the one before and a smaller weight, from 0
/// to 1 around a half; made a row of pixels at a time.
class Clouds {
public:
    /// What a pixel costs on top of its colour: a unit for each byte of the corners that it blends,
    /// four in each octave.
    static constexpr uint64_t kWorkAPixel = kNoiseOctaves * 4 * sizeof(float);

    Clouds(glm::ivec2 size, int cells) {
        core::ChargeWork(size.x * sizeof(float));
        row_.resize(size.x);
        for (int octave = 0; octave < kNoiseOctaves; ++octave)
            octaves_.emplace_back(size, cells << octave);
    }

    /// The clouds along the row `y`, a value for each column.
    const std::vector<float>& Row(int y) {
        std::ranges::fill(row_, 0.0f);
        for (int octave = 0; octave < kNoiseOctaves; ++octave)
            octaves_[octave].AddRow(y, static_cast<float>(1 + octave), row_);
        for (float& value : row_) value += 0.5f;
        return row_;
    }

private:
    std::vector<NoiseOctave> octaves_;
    std::vector<float> row_;
};

/// Every pixel looks its colour up in a gradient, by the recipe's pattern and its noise.
Image Paint(const Node& recipe, glm::ivec2 size) {
    recipe.AllowOnly({"size", "pattern", "colors", "noise", "cells"});
    static const std::map<std::string, float (*)(Vec2)> kPatterns{
        {"flat", [](Vec2) { return 0.5f; }},
        {"round", [](Vec2 uv) { return glm::length(uv - 0.5f) * 2; }},
        {"square",
         [](Vec2 uv) { return std::max(std::abs(uv.x - 0.5f), std::abs(uv.y - 0.5f)) * 2; }},
        {"across", [](Vec2 uv) { return uv.x; }},
        {"upward", [](Vec2 uv) { return 1 - uv.y; }}};
    const auto pattern = kPatterns.find(recipe.At("pattern").Text());
    if (pattern == kPatterns.end()) recipe.Fail("pattern is flat, round, square, across or upward");
    const Gradient colors = ReadGradient(recipe.At("colors"));
    const float noise = recipe.Get("noise", 0.0f);
    const int cells = std::clamp(recipe.Get("cells", 4), 1, 64);

    const uint64_t pixels = static_cast<uint64_t>(size.x) * size.y;
    core::ChargeWork(pixels * (kPaintWorkAPixel + (noise == 0 ? 0 : Clouds::kWorkAPixel)));
    std::optional<Clouds> clouds;
    if (noise != 0) clouds.emplace(size, cells);
    Image image(size);
    for (int y = 0; y < size.y; ++y) {
        const float* row = clouds ? clouds->Row(y).data() : nullptr;
        for (int x = 0; x < size.x; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(size);
            const float shift = row ? (row[x] - 0.5f) * noise : 0;
            image.At(x, y) = ToBytes(colors.Evaluate(pattern->second(uv) + shift));
        }
    }
    return image;
}

/// The share that a picture of `size` keeps, taken before it is made: none for a built-in one,
/// which is made once for the whole run.
KeptShare ShareOf(const AssetSource& assets, const std::string& name, glm::ivec2 size) {
    if (&assets == &BuiltIn()) return {};
    return {KeptKind::Bundles, "the picture " + name,
            sizeof(glm::u8vec4) * static_cast<size_t>(size.x) * size.y};
}

Image ReadImage(AssetSource& assets, const std::string& name, KeptShare& share) {
    if (name.starts_with('#')) {
        const std::optional<Color> color = Color::Parse(name);
        if (!color) throw core::Error(name + " is not a colour");
        return Image({1, 1}, ToBytes(*color));
    }
    // A file is taken only in the format that its name gives.
    constexpr std::pair<const char*, ImageFormat> kFiles[] = {
        {".png", ImageFormat::Png}, {".jpg", ImageFormat::Jpeg}, {".svg", ImageFormat::Svg}};
    for (const auto& [extension, format] : kFiles) {
        if (const auto file = assets.TryRead(name + extension)) {
            share = ShareOf(assets, name, Image::SizeInHeader(*file, {format}));
            return Image::Decode(*file, {format});
        }
    }
    // Painted as a picture is decoded, and within the same budget.
    const core::WorkBudget work("the picture " + name, Image::kDecodeWork);
    const Node& recipe = assets.ReadYaml(name + ".yaml");
    const glm::ivec2 size = glm::clamp(Vec2(ReadVector(recipe.At("size"), 2)), 1.0f, 2048.0f);
    share = ShareOf(assets, name, size);
    const Node* portrait = recipe.Find("portrait");
    return portrait ? DrawPortrait(*portrait, assets, size) : Paint(recipe, size);
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(AssetSource& assets, const std::string& name) {
    KeptShare share;
    auto texture = std::make_shared<Texture>(ReadImage(assets, name, share),
                                             Sampling{.repeat = true, .mipmaps = true});
    texture->kept_ = std::move(share);
    return texture;
}

}  // namespace engine
