/*
 * Turns a tree of shape descriptions into one mesh. The builder walks the tree depth first and
 * hands a Style down by value, so what a shape changes reaches its children but not its siblings.
 * A shape that is not a group becomes a solid in its own space once, and is then placed, coloured
 * and appended for each copy. The growing mesh, with its table of bones, is the state that the
 * steps share.
 */
#include "engine/models/shape_list.h"

#include <glm/gtc/matrix_transform.hpp>

#include "core/numeric.h"
#include "core/random.h"
#include "core/work_budget.h"
#include "engine/models/gltf.h"
#include "engine/models/primitives.h"
#include "engine/templates/field_types.h"

namespace engine {
namespace {

using primitives::Ring;

constexpr const char* kPaintsFile = "models/paints.yaml";
// Restyled counts the levels, and a paint takes one more, so a group with a paint uses two of
// them.
constexpr int kDeepestGroup = 32;
constexpr size_t kMostVertices = 1'000'000;
// Defaults, which a shape's own `sides` replaces.
constexpr int kPlainSides = 6;
constexpr int kDetailedSides = 12;
/// Of a box's shortest edge.
constexpr float kDetailedBevel = 0.16f;
/// The work of reading a shape's keys or placing a copy, which keep nothing, in the units of
/// `core::WorkBudget`: each takes about as long as making a few vertices.
constexpr uint64_t kPlacementWork = 128;

/// What a group hands down to its shapes.
struct Style {
    // From the space of the current group or shape to that of the mesh.
    Mat4 placement{1};
    Color color;
    /// The colour that it changes to: upwards, or in patches of this size.
    std::optional<Color> to;
    // At 0 the colour changes upwards instead.
    float patches = 0;
    float team = 0, glow = 0, shine = 0;
    std::string bone = ".";
    // True below an odd number of mirrors, where the bones that shapes name have to change sides.
    bool mirrored = false;
    int depth = 0;
};

Vec2 ReadPair(const Node& node, std::string_view key, Vec2 fallback) {
    return node.Find(key) ? Vec2(ReadVector(node.At(key), 2)) : fallback;
}

Vec3 ReadTriple(const Node& node, std::string_view key, Vec3 fallback) {
    return node.Find(key) ? Vec3(ReadVector(node.At(key), 3)) : fallback;
}

std::vector<Vec2> ReadPoints(const Node& list, size_t least) {
    std::vector<Vec2> points;
    for (const Node& point : list.Elements()) points.emplace_back(ReadVector(point, 2));
    if (points.size() < least) list.Fail("too few points");
    return points;
}

// Scales first, then turns, then moves: without a turn, a scale of 2 and an `at` of (5, 0, 0) take
// (1, 0, 0) to (7, 0, 0).
Mat4 Placement(Vec3 at, Vec3 degrees, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(Euler(degrees)), scale);
}

/// "arm_l" for "arm_r", and the other way round.
std::string OppositeBone(std::string bone) {
    // A bone without a side, such as one in the middle, keeps its name.
    if (bone.ends_with("_l") || bone.ends_with("_r")) bone.back() = bone.back() == 'l' ? 'r' : 'l';
    return bone;
}

Style Restyled(Style style, const Node& node) {
    // A new colour drops the inherited `to`, so a plain shape in a blended group stays plain. `to`
    // is read afterwards, so that a node can give both.
    if (const Node* color = node.Find("color")) {
        style.color = ReadColor(*color);
        style.to.reset();
    }
    if (const Node* to = node.Find("to")) style.to = ReadColor(*to);
    if (const Node* bone = node.Find("bone"))
        style.bone = style.mirrored ? OppositeBone(bone->Text()) : bone->Text();
    style.patches = node.Get("patches", style.patches);
    style.team = node.Get("team", style.team);
    style.glow = node.Get("glow", style.glow);
    style.shine = node.Get("shine", style.shine);
    if (++style.depth > kDeepestGroup) node.Fail("shapes include each other without end");
    return style;
}

/// Narrows, shifts and roughens the rings; the first two grow from nothing at the bottom.
void Deform(std::vector<Ring>& rings, const Node& node) {
    // Works along the shape's own y, before `axis` and `rotate`. With a taper of 0.5 and a shear
    // of 0.3 in x, a point at x = 1 stays there at the bottom, moves to 0.9 halfway up and to 0.8
    // at the top.
    const Vec2 taper = ReadPair(node, "taper", Vec2(1));
    const Vec2 shear = ReadPair(node, "shear", Vec2(0));
    const float rough = node.Get("rough", 0.0f);
    // Taken before the loop, because `rough` moves the points in y too.
    const float bottom = rings.front().front().y, top = rings.back().front().y;
    for (Ring& ring : rings) {
        for (Vec3& point : ring) {
            const float height = InverseLerp(bottom, top, point.y);
            const Vec2 level =
                Vec2(point.x, point.z) * Lerp(Vec2(1), taper, height) + shear * height;
            // By position, so that points which coincide stay together.
            core::Random chance(core::RoundToInt(glm::dot(point, Vec3(731, 1279, 2011))));
            point = {level.x, point.y, level.y};
            for (int axis = 0; axis < 3; ++axis) point[axis] += chance.Range(-rough, rough);
        }
    }
}

class ShapeBuilder {
public:
    ShapeBuilder(AssetSource& assets, bool detail) : assets_(assets), detail_(detail) {}

    // Moves the mesh out, so a builder serves for one call.
    Geometry Build(const Node& shapes) {
        AddAll(shapes, {});
        return std::move(result_);
    }

private:
    /// A name stands for the list in that file.
    void AddAll(const Node& shapes, const Style& style) {
        const Node& list = shapes.IsScalar() ? assets_.ReadYaml(shapes.Text() + ".yaml") : shapes;
        // Walked in place: a copy of the list would copy everything under it, once for every
        // copy of the group that holds it.
        const auto add = [&](const Node& shape) {
            // Charged before Add looks at the shape, so one that is skipped as `fine` counts too.
            core::ChargeWork(kPlacementWork);
            Add(shape, style);
        };
        // A single shape may stand where a list is expected.
        if (!list.IsList() && !list.IsNull()) return add(list);
        for (const Node& shape : list.items) add(shape);
    }

    void Add(const Node& node, Style style) {
        // A key that the code below reads also has to be named here.
        node.AllowOnly({"box",     "cylinder", "sphere", "dome",   "torus",  "lathe",   "prism",
                        "plane",   "quad",     "gltf",   "shapes", "height", "sides",   "cells",
                        "bevel",   "taper",    "shear",  "rough",  "smooth", "open",    "axis",
                        "at",      "rotate",   "scale",  "mirror", "copies", "step",    "turn",
                        "scatter", "vary",     "seed",   "color",  "to",     "patches", "team",
                        "glow",    "shine",    "bone",   "fine",   "paint"});
        if (node.Get("fine", false) && !detail_) return;
        // The paint comes first, so that the node's own keys override it.
        AddCopies(node, Restyled(Painted(style, node), node));
        if (!node.Get("mirror", false)) return;
        // Mirrors across x = 0 of the parent, after the shape's own placement: a shape at x = 2
        // gets a twin at x = -2. AddCopies starts again from the same seed, so scattered copies
        // match their twins. The inherited bone is swapped here, and one that the node names is
        // swapped in Restyled.
        style.placement = glm::scale(style.placement, {-1, 1, 1});
        style.bone = OppositeBone(style.bone);
        style.mirrored = !style.mirrored;
        AddCopies(node, Restyled(Painted(style, node), node));
    }

    Style Painted(Style style, const Node& node) const {
        const Node* name = node.Find("paint");
        if (!name) return style;
        const Node* paint = assets_.ReadYaml(kPaintsFile).Find(name->Text());
        if (!paint) name->Fail("there is no paint " + name->Text());
        // A paint that leaves these out means none, not the group's values. Colour and patches are
        // still inherited.
        style.team = style.glow = style.shine = 0;
        return Restyled(style, *paint);
    }

    void AddCopies(const Node& node, Style style) {
        // Kept aside, because the loop overwrites `style.placement` for each copy.
        const Mat4 parent = style.placement;
        const Vec3 at = ReadTriple(node, "at", Vec3(0));
        const Mat4 own = Placement(Vec3(0), ReadTriple(node, "rotate", Vec3(0)),
                                   ReadTriple(node, "scale", Vec3(1)));
        const Vec3 step = ReadTriple(node, "step", Vec3(0)),
                   turn = ReadTriple(node, "turn", Vec3(0));
        const Vec3 scatter = ReadTriple(node, "scatter", Vec3(0));
        const float vary = node.Get("vary", 0.0f);
        // Built once for all the copies, and left empty for a group, whose list is walked again
        // for each copy.
        const std::optional<Geometry> solid =
            node.Find("shapes") ? std::nullopt : std::optional(Solid(node));
        core::Random chance(node.Get("seed", 1));
        const int copies = node.Get<uint16_t>("copies", 1);
        const Mat4 axis = copies > 0 ? Axis(node) : Mat4(1);
        for (int copy = 0; copy < copies; ++copy) {
            // Also a copy of a group or of a shape without vertices, which adds nothing.
            core::ChargeWork(kPlacementWork);
            Vec3 place = at + step * static_cast<float>(copy);
            // A scatter of 2 moves a copy by up to 1 either way. The order and number of draws
            // decide how a seed looks, so changing them changes existing models.
            for (int i = 0; i < 3; ++i) place[i] += chance.Range(-0.5f, 0.5f) * scatter[i];
            const float yaw = vary > 0 ? chance.Range(0, 360) : 0;
            // Read from right to left: the axis, the shape's own scale and rotation, the random
            // yaw and size, the place, the turn, then the parent. As the turn follows the place,
            // it swings copies about the group's origin: 4 copies at x = 3 with a turn of 90 about
            // y stand on a circle of radius 3.
            style.placement = parent * glm::mat4_cast(Euler(turn * static_cast<float>(copy))) *
                              Placement(place, {0, yaw, 0}, Vec3(1 + chance.Range(-vary, vary))) *
                              own * axis;
            solid ? Append(*solid, style, node) : AddAll(node.At("shapes"), style);
        }
    }

    /// Lays a shape's height along another axis.
    static Mat4 Axis(const Node& node) {
        const std::string axis = node.Get<std::string>("axis", node.Find("quad") ? "-z" : "y");
        // The degrees that take +y to the named axis. A quad is a level plane that by default is
        // turned to face -z.
        static const std::map<std::string, Vec3> kTurns{{"x", {0, 0, -90}},  {"y", {0, 0, 0}},
                                                        {"z", {90, 0, 0}},   {"-x", {0, 0, 90}},
                                                        {"-y", {180, 0, 0}}, {"-z", {-90, 0, 0}}};
        if (!kTurns.contains(axis)) node.Fail("axis is x, y, z, -x, -y or -z");
        return glm::mat4_cast(Euler(kTurns.at(axis)));
    }

    // Models, planes and quads return before Deform, so `taper`, `shear` and `rough` do nothing to
    // them.
    Geometry Solid(const Node& node) {
        if (const Node* file = node.Find("gltf")) {
            // Each file is read once in a load, however often and by however many meshes it is
            // placed.
            const auto model = assets_.Load<GltfModel>(file->Text());
            core::ChargeWork(model->geometry.vertices.size() * sizeof(Vertex));
            return model->geometry;
        }
        if (const Node* size = node.Find("plane") ? node.Find("plane") : node.Find("quad")) {
            // At least one cell, since Plane divides by the count.
            return primitives::Plane(ReadVector(*size, 2),
                                     glm::clamp(ReadPair(node, "cells", Vec2(1)), 1.0f, 256.0f));
        }
        std::vector<Ring> rings = Rings(node);
        Deform(rings, node);
        // A torus starts and ends its profile on the inner rim, where caps would be discs across
        // the hole, so it is open by default.
        return primitives::Loft(rings, !node.Get("open", node.Find("torus") != nullptr),
                                node.Get("smooth", false));
    }

    // If a node names several kinds, the first one tested here wins. Profiles run so that the
    // outer faces go from the bottom up, as Loft needs.
    std::vector<Ring> Rings(const Node& node) const {
        using namespace primitives;
        const int sides =
            std::clamp(node.Get("sides", detail_ ? kDetailedSides : kPlainSides), 3, 128);
        if (const Node* box = node.Find("box")) {
            const Vec3 size = ReadVector(*box, 3);
            // With detail, a box of 1 by 2 by 0.5 gets a bevel of 0.08.
            return Box(size,
                       node.Get("bevel",
                                detail_ ? std::min({size.x, size.y, size.z}) * kDetailedBevel : 0));
        }
        if (const Node* cylinder = node.Find("cylinder")) {
            const Vec2 size = ReadVector(*cylinder, 2);
            return Lathe({{size.x, -size.y / 2}, {size.x, size.y / 2}}, sides);
        }
        // With 6 sides the profile has 4 steps, at -90, -45, 0, 45 and 90 degrees, and its ends
        // are poles.
        if (const Node* sphere = node.Find("sphere"))
            return Lathe(Arc({}, sphere->As<float>(), -90, 90, sides / 2 + 1), sides);
        // A dome stands on y = 0 instead of being centred, and its bottom cap closes it.
        if (const Node* dome = node.Find("dome"))
            return Lathe(Arc({}, dome->As<float>(), 0, 90, sides / 4 + 1), sides);
        if (const Node* torus = node.Find("torus")) {
            // The distance from the centre to the middle of the tube, then the tube's own radius.
            const Vec2 radii = ReadVector(*torus, 2);
            return Lathe(Arc({radii.x, 0}, radii.y, -180, 180, detail_ ? 6 : 4), sides);
        }
        if (const Node* profile = node.Find("lathe")) return Lathe(ReadPoints(*profile, 2), sides);
        if (const Node* outline = node.Find("prism"))
            return Prism(ReadPoints(*outline, 3), node.At("height").As<float>());
        node.Fail("a shape needs a kind, such as box or cylinder");
    }

    uint8_t BoneIndex(const std::string& bone, const Node& node) {
        // A missing name gives the size of the table, so the index reaches the limit only when the
        // table is full and the bone is new. Vertices store this index, so the order of the bones
        // must not change afterwards.
        const size_t index = std::ranges::find(result_.bones, bone) - result_.bones.begin();
        if (index == Geometry::kMostBones)
            node.Fail("the mesh moves with more than " + std::to_string(Geometry::kMostBones) +
                      " bones: give the shapes on the others a mesh of their own, on a child");
        if (index == result_.bones.size()) result_.bones.push_back(bone);
        return index;
    }

    void Append(const Geometry& solid, const Style& style, const Node& node) {
        // Leaves before a bone is added for nothing, and before the search for the lowest vertex,
        // which needs at least one.
        if (solid.vertices.empty()) return;
        core::ChargeWork(solid.vertices.size() * sizeof(Vertex) +
                         solid.triangles.size() * sizeof(uint32_t));
        if (result_.vertices.size() > kMostVertices) node.Fail("the mesh has too many vertices");
        const uint32_t first = result_.vertices.size();
        const uint8_t bone = BoneIndex(style.bone, node);
        // The inverse transpose keeps normals at right angles to a stretched surface: a scale of
        // (2, 1, 1) takes (1, 1, 0) to (0.5, 1, 0) before it is normalised.
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(style.placement)));
        const glm::u8vec4 surface = ToBytes({style.team, style.glow, style.shine});
        // Measured before placement, so the blend follows the shape's own height however it is
        // turned.
        const auto [lowest, highest] =
            std::ranges::minmax(solid.vertices, {}, [](const Vertex& v) { return v.position.y; });
        for (const Vertex& vertex : solid.vertices) {
            const Vec3 position = style.placement * Vec4(vertex.position, 1);
            // A level shape has no height, so its colour changes along its texture.
            float blend =
                lowest.position.y < highest.position.y
                    ? InverseLerp(lowest.position.y, highest.position.y, vertex.position.y)
                    : vertex.uv.y;
            // Uses the placed position, so patches run on across neighbouring shapes. Noise of 0.4
            // gives a blend of 0.25, which makes the patches' edges sharper.
            if (style.patches > 0)
                blend = InverseLerp(
                    0.3f, 0.7f,
                    PerlinNoise(position.x / style.patches, position.z / style.patches));
            // The solid's own vertex colours, as bytes, tint the style's colour.
            const Vec4 own = Vec4(vertex.color) / 255.0f;
            const Color color = Lerp(style.color, style.to.value_or(style.color), blend) *
                                Color{own.r, own.g, own.b, own.a};
            result_.vertices.push_back({position, Normalized(normals * vertex.normal), vertex.uv,
                                        ToBytes(color), bone, surface.r, surface.g, surface.b});
        }
        // Marks where this copy starts, so that a mirror reverses its indices alone. Reversing the
        // whole run flips each triangle and keeps the threes together: 0 1 2 0 2 3 becomes 3 2 0 2
        // 1 0.
        const size_t first_index = result_.triangles.size();
        for (const uint32_t index : solid.triangles) result_.triangles.push_back(first + index);
        // A mirror image would be inside out.
        if (glm::determinant(style.placement) < 0)
            std::reverse(result_.triangles.begin() + first_index, result_.triangles.end());
    }

    AssetSource& assets_;
    bool detail_;
    Geometry result_;
};

}  // namespace

Geometry BuildShapes(const Node& shapes, AssetSource& assets, bool detail) {
    return ShapeBuilder(assets, detail).Build(shapes);
}

}  // namespace engine
