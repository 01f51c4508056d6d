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

/// From 0 to 1, repeating `cells` times across the unit square.
float TilingNoise(Vec2 uv, int cells) {
    const glm::ivec2 cell = uv * static_cast<float>(cells);
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, glm::fract(uv * static_cast<float>(cells)));
    const auto corner = [&](int x, int y) {
        return core::Random(((cell.x + x) % cells * 1024 + (cell.y + y) % cells) * 1024 + cells)
            .Range(0, 1);
    };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), share.x),
                Lerp(corner(0, 1), corner(1, 1), share.x), share.y);
}

float Clouds(Vec2 uv, int cells) {
    float sum = 0;
    for (int octave = 0; octave < kNoiseOctaves; ++octave)
        sum += (TilingNoise(uv, cells << octave) - 0.5f) / (1 + octave);
    return sum + 0.5f;
}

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

    core::ChargeWork(static_cast<uint64_t>(size.x) * size.y * sizeof(glm::u8vec4));
    Image image(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 uv = (Vec2(x, y) + 0.5f) / Vec2(size);
            const float shift = noise == 0 ? 0 : (Clouds(uv, cells) - 0.5f) * noise;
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
