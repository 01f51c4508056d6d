/*
 * Draws a still picture of a model on the CPU, from a recipe or from an object already built. A
 * recipe is read into a view and its model built from a template; the object's triangles are then
 * lit and turned towards the viewer, scaled to the picture, and filled into a canvas with several
 * samples per pixel, which are averaged at the end. Framing has to come before filling, since the
 * canvas expects positions in samples. Large steps are charged to the work budget before they run.
 */
#include "engine/models/portrait.h"

#include <fmt/ranges.h>

#include <cmath>

#include "core/numeric.h"
#include "core/work_budget.h"
#include "engine/render/mesh_renderer.h"
#include "engine/templates/field_types.h"
#include "engine/templates/template.h"

namespace engine {
namespace {

/// Samples along each side of a pixel.
constexpr int kSamples = 3;
// The share of the tighter side that the model fills at zoom 1, leaving a small border.
constexpr float kMargin = 0.94f;

/// In the viewer's space: x right, y up, z away.
struct Corner {
    // `Frame` replaces x and y with sample coordinates, y down; z stays the viewer's depth,
    // smaller being nearer.
    Vec3 position;
    // Already lit, so that `Canvas::Fill` only has to blend it between corners.
    Vec3 color;
};

/// Studio light: a warm key from the upper left, a cool fill, and a rim from behind on the right.
Vec3 Shade(const Vertex& vertex, Vec3 normal, Color team) {
    const Vec3 to_key = glm::normalize(Vec3(-0.5f, 0.65f, -0.6f));
    const Vec3 to_rim = glm::normalize(Vec3(0.85f, 0.3f, 0.45f));
    const auto facing = [&](Vec3 direction) { return std::max(0.0f, glm::dot(normal, direction)); };
    // `vertex.team` is a weight: at 0 the vertex colour is multiplied by white and stays as it is,
    // at 255 by the full team colour.
    const Vec3 albedo =
        Vec3(vertex.color) / 255.0f * Lerp(Vec3(1), Vec3(team.ToVec4()), vertex.team / 255.0f);
    const Vec3 light = Vec3(0.36f, 0.4f, 0.5f) + Vec3(0.86f, 0.8f, 0.7f) * facing(to_key);
    // The viewer lies towards -z, so subtracting `kForward` gives the direction halfway between
    // viewer and key light, where a gloss is brightest.
    const float highlight =
        std::pow(facing(glm::normalize(to_key - kForward)), 16.0f) * vertex.shine / 255;
    // Full glow replaces the light with an even 1.25, whichever way the surface faces. Highlight
    // and rim are added outside the albedo, so they show on black surfaces too.
    return albedo * Lerp(light, Vec3(1.25f), vertex.glow / 255.0f) + highlight * 0.7f +
           Vec3(0.25f, 0.42f, 0.6f) * facing(to_rim) * facing(to_rim);
}

/// Three for each triangle.
std::vector<Corner> CollectCorners(const Object& model, const PortraitView& view) {
    // Read from the right: the object's own placement is undone, the half turn brings its front to
    // face the viewer, and then a positive pitch tips its top towards the viewer, as if seen from
    // above.
    const Mat4 to_view =
        glm::mat4_cast(Euler({-view.pitch, 0, 0}) * Euler({0, 180 + view.yaw, 0})) *
        glm::inverse(model.WorldMatrix());
    std::vector<Corner> corners;
    for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
        // Renderers that only cast shadows, or whose material is queued after the opaque ones, are
        // left out: the canvas has no blending. One without a material is still drawn.
        const auto& material = renderer->SharedMaterial();
        if (!renderer->GetMesh() || renderer->shadow == ShadowMode::ShadowsOnly ||
            (material && material->RenderQueue() > kOpaqueQueue))
            continue;
        std::vector<Mat4> bones;
        renderer->BoneMatrices(bones);
        for (Mat4& bone : bones) bone = to_view * bone;
        const Geometry& geometry = renderer->GetMesh()->Data();
        core::ChargeWork(geometry.triangles.size() * sizeof(Corner));
        for (const uint32_t index : geometry.triangles) {
            const Vertex& vertex = geometry.vertices[index];
            const Mat4& bone = bones[vertex.bone];
            // The 0 keeps the bone's translation out of the normal, and normalizing removes its
            // scale.
            corners.push_back(
                {bone * Vec4(vertex.position, 1),
                 Shade(vertex, Normalized(Vec3(bone * Vec4(vertex.normal, 0))), view.team)});
        }
    }
    return corners;
}

/// Moves the corners into the coordinates of a picture of that size.
void Frame(std::vector<Corner>& corners, Vec2 size, const PortraitView& view) {
    // Starts inside out, so that the first corner sets both bounds.
    Vec2 low(std::numeric_limits<float>::max()), high(-low);
    for (const Corner& corner : corners) {
        low = glm::min(low, Vec2(corner.position));
        high = glm::max(high, Vec2(corner.position));
    }
    // The lower limit prevents division by zero for a model that is flat in one direction.
    const Vec2 fit = size / glm::max(high - low, 0.001f);
    // The smaller fit keeps proportions: a model 1 wide and 2 high in 300 by 300 samples fits at
    // 300 and 150, so the scale is 150 * 0.94 = 141 and it stands 282 high.
    const float scale = std::min(fit.x, fit.y) * kMargin * view.zoom;
    // `focus` picks the height that lands in the middle of the picture: 0 is the model's lowest
    // point, 1 its highest.
    const Vec2 center = low + (high - low) * Vec2(0.5f, view.focus);
    for (Corner& corner : corners) {
        corner.position = {(Vec2(corner.position) - center) * Vec2(scale, -scale) + size / 2.0f,
                           corner.position.z};
    }
}

// A depth buffer and a colour buffer, both stored row by row at `y * size_.x + x`. Its size is in
// samples and a multiple of `kSamples`, so that `Resolve` finds whole pixels.
class Canvas {
public:
    Canvas(glm::ivec2 size, const PortraitView& view) : size_(size) {
        // A depth and a colour for each.
        const size_t samples = static_cast<size_t>(size.x) * size.y;
        core::ChargeWork(samples * (sizeof(float) + sizeof(glm::u8vec4)));
        depths_.assign(samples, std::numeric_limits<float>::max());
        samples_.reserve(samples);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // The blend is 0 in the centre, 0.75 at the middle of a side and about 1.06,
                // clamped to 1, in a corner.
                const Color color = Lerp(view.backdrop, view.backdrop_edge,
                                         glm::length(Vec2(x, y) / Vec2(size) - 0.5f) * 1.5f);
                samples_.push_back(ToBytes(color));
            }
        }
    }

    // Draws a triangle where it is nearer than what is there, so triangles may come in any order.
    // `side` is twice the signed area of a triangle, positive for one winding and negative for the
    // other.
    void Fill(const Corner& a, const Corner& b, const Corner& c) {
        const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        const float area = side(a.position, b.position, c.position);
        // Drops triangles facing away and those without area, which would divide by zero below.
        // Written as a negation, it drops NaN as well.
        if (!(area > 0)) return;
        const Vec2 last = size_ - 1;
        const glm::ivec2 low =
            glm::clamp(Vec2(glm::min(a.position, glm::min(b.position, c.position))), Vec2(0), last);
        const glm::ivec2 high =
            glm::clamp(Vec2(glm::max(a.position, glm::max(b.position, c.position))), Vec2(0), last);
        // Every sample of the triangle's box is tried, so a thin one across the picture costs
        // as much as one that fills it.
        core::ChargeWork(static_cast<uint64_t>(high.x - low.x + 1) * (high.y - low.y + 1));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 point = Vec2(x, y) + 0.5f;
                // Each weight belongs to the corner opposite its edge, and together they make 1:
                // at corner a they are 1, 0, 0.
                const Vec3 weights =
                    Vec3(side(b.position, c.position, point), side(c.position, a.position, point),
                         side(a.position, b.position, point)) /
                    area;
                const float depth = glm::dot(weights, {a.position.z, b.position.z, c.position.z});
                // A negative weight means the point is outside. Zero counts as inside, so
                // neighbours leave no gap along a shared edge; at equal depth the earlier triangle
                // stays.
                if (std::min({weights.x, weights.y, weights.z}) < 0 ||
                    depth >= depths_[y * size_.x + x])
                    continue;
                const Vec3 color = glm::mat3(a.color, b.color, c.color) * weights;
                depths_[y * size_.x + x] = depth;
                samples_[y * size_.x + x] = ToBytes({color.r, color.g, color.b});
            }
        }
    }

    // Averages each block of samples into a pixel, weighting colours by alpha so that a
    // transparent backdrop does not stain the outline. Six opaque white samples and three clear
    // ones give white with alpha 6 * 255 / 9 = 170.
    Image Resolve() const {
        Image image(size_ / kSamples);
        for (int y = 0; y < image.size.y; ++y) {
            for (int x = 0; x < image.size.x; ++x) {
                Vec4 sum(0);
                for (int i = 0; i < kSamples * kSamples; ++i) {
                    const Vec4 sample = samples_[(y * kSamples + i / kSamples) * size_.x +
                                                 x * kSamples + i % kSamples];
                    sum += Vec4(Vec3(sample) * sample.a, sample.a);
                }
                // With no alpha at all there is no colour to recover, and the pixel keeps the
                // image's initial value.
                if (sum.a > 0)
                    image.At(x, y) = Vec4(Vec3(sum) / sum.a, sum.a / (kSamples * kSamples));
            }
        }
        return image;
    }

private:
    glm::ivec2 size_;
    std::vector<float> depths_;
    std::vector<glm::u8vec4> samples_;
};

}  // namespace

Image DrawPortrait(const Object& model, const PortraitView& view) {
    std::vector<Corner> corners = CollectCorners(model, view);
    Frame(corners, view.size * kSamples, view);
    Canvas canvas(view.size * kSamples, view);
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        canvas.Fill(corners[i], corners[i + 1], corners[i + 2]);
    return canvas.Resolve();
}

// Turns a recipe into a view, reporting problems at the entry that causes them. Unknown keys are
// refused, so a misspelt one isn't silently ignored.
PortraitView ReadPortraitView(const Node& recipe, glm::ivec2 size) {
    static constexpr std::string_view kKeys[] = {"model", "yaw",  "pitch",    "zoom",
                                                 "focus", "team", "backdrop", "backdrop_edge"};
    if (!recipe.IsMap()) recipe.Fail("a portrait is a map, such as {model: models/marine}");
    for (const Node& entry : recipe.Entries()) {
        if (std::ranges::find(kKeys, entry.key) == std::end(kKeys)) {
            entry.Fail(fmt::format("a portrait has no key {}: its keys are {}", entry.key,
                                   fmt::join(kKeys, ", ")));
        }
    }
    const Node* model = recipe.Find("model");
    if (!model || !model->IsScalar())
        recipe.Fail("a portrait names its model, as in {model: models/marine}");
    PortraitView view{size};
    // An absent key leaves the view's default, which also serves as the example in the error.
    // Infinities and NaN are refused because they would spread through the framing.
    const auto number = [&](std::string_view key, float& value) {
        const Node* found = recipe.Find(key);
        if (!found) return;
        const std::optional<float> read =
            found->IsScalar() ? core::TryParse<float>(found->scalar) : std::nullopt;
        if (!read || !std::isfinite(*read)) {
            found->Fail(
                fmt::format("the portrait's {} is \"{}\", which is no number: give it "
                            "one, such as {}: {}",
                            key, found->IsScalar() ? found->scalar : "", key, value));
        }
        value = *read;
    };
    number("yaw", view.yaw);
    number("pitch", view.pitch);
    number("zoom", view.zoom);
    number("focus", view.focus);
    const auto color = [&](std::string_view key, Color fallback) {
        return recipe.Find(key) ? ReadColor(recipe.At(key)) : fallback;
    };
    view.team = color("team", view.team);
    view.backdrop = color("backdrop", view.backdrop);
    // Falls back to the backdrop just read, so it must come after it: a recipe with only
    // `backdrop` gets one even colour.
    view.backdrop_edge = color("backdrop_edge", view.backdrop);
    return view;
}

// `recipe` must have its `file`, which the template's node is parsed against. The view is read
// first, so that a bad recipe fails before any model is built.
Image DrawPortrait(const Node& recipe, AssetSource& assets, glm::ivec2 size) {
    const PortraitView view = ReadPortraitView(recipe, size);
    // The template is included, so that its mesh can be asked for in full detail.
    Node detailed = Node::Parse("{use: model, mesh: {detail: true}}", *recipe.file);
    *detailed.Find("use") = recipe.At("model");
    // The assignment above also copied the key "model" over "use", so the name is put back; "use"
    // is the first item in the parsed text.
    detailed.items.front().key = "use";
    // The temporary template lives until the drawing returns, which keeps its root object valid
    // throughout.
    return DrawPortrait(Template(detailed, assets, "Portrait").Root(), view);
}

}  // namespace engine
