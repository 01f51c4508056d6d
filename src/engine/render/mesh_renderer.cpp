#include "engine/render/mesh_renderer.h"

#include "core/error.h"

#include "engine/models/shape_list.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

/// What a vertex costs each camera every frame, in the units of `core::WorkBudget`, beside what
/// its renderer costs: it is moved, lit and put on the screen in some 70 nanoseconds. A load's
/// budget of 256 Mi thus builds a million vertices for each camera.
constexpr uint64_t kVertexDrawWork = 256;

/// One shape of a mesh's list as a walk over the fields of every kind writes it: the outline that
/// a lathe turns, which holds more vertices the more points it is given. `BuildShapes` reads the
/// whole of the format, which docs/battle_content.md gives.
struct WrittenShape {
    std::vector<Vec2> lathe;

    static void Describe(Schema<WrittenShape>& schema) {
        schema.Field("lathe", &WrittenShape::lathe);
    }
};

}  // namespace

/// Copied into clones, but only ever read from `shapes`.
template <>
struct FieldType<std::shared_ptr<Mesh>> {
    static void Read(std::shared_ptr<Mesh>&, const Node& node, const ReadContext&) {
        node.Fail("a mesh is given by its shapes");
    }
};

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Inherit<Renderer>();
    schema.Field("mesh", &MeshRenderer::mesh_);
    schema.Field("bones", &MeshRenderer::bones_);
    schema.Key<bool>("detail",
                     [](MeshRenderer& renderer, const Node& detail, const ReadContext& context) {
                         renderer.detail_ = detail.As<bool>();
                         renderer.Build(context);
                     });
    schema.Key<std::vector<WrittenShape>>(
        "shapes", [](MeshRenderer& renderer, const Node& shapes, const ReadContext& context) {
            renderer.shapes_ = std::make_shared<Node>(shapes);
            renderer.Build(context);
        });
    schema.Costs(kStillKind);
}
REGISTER_COMPONENT_AS(MeshRenderer, "mesh");

void MeshRenderer::Build(const ReadContext& context) {
    if (!shapes_) return;
    SetMesh(std::make_shared<Mesh>(BuildShapes(*shapes_, context.assets, detail_)));
    // Split here, where a mesh past the bound is named, so that drawing costs what it is charged.
    try {
        (void)mesh_->Parts();
    } catch (const core::Error& error) {
        shapes_->Fail(error.what());
    }
    Node name{Node::Kind::Scalar, "bone", "", {}, shapes_->file, shapes_->line};
    for (const std::string& bone : mesh_->Data().bones) {
        name.scalar = bone;
        bones_.emplace_back(context.FindObject(name));
    }
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    bones_.clear();
}

void MeshRenderer::BoneMatrices(std::vector<Mat4>& matrices) const {
    for (size_t i = 0; i < mesh_->Data().bones.size(); ++i) {
        const Object* bone = i < bones_.size() && bones_[i] ? bones_[i].get() : &object();
        matrices.push_back(bone->WorldMatrix());
    }
}

void MeshRenderer::AddTo(Footprint& footprint) const {
    Renderer::AddTo(footprint);
    footprint.bones += bones_.size();
}

std::optional<Renderer::Sphere> MeshRenderer::Bounds() const {
    if (!mesh_ || mesh_->Data().triangles.empty()) return std::nullopt;
    const auto reach_under = [&](const Mat4& world) {
        const auto squared = [&](int axis) { return glm::dot(world[axis], world[axis]); };
        return mesh_->Reach() * std::sqrt(std::max({squared(0), squared(1), squared(2)}));
    };
    Sphere bounds{object().Position(), reach_under(object().WorldMatrix())};
    // Only the bones that its vertices move with, which are as many as drawing reads.
    const size_t used = std::min(bones_.size(), mesh_->Data().bones.size());
    for (const Ref<Object>& bone : std::span(bones_).first(used)) {
        if (bone)
            bounds.radius = std::max(bounds.radius, glm::distance(bone->Position(), bounds.center) +
                                                        reach_under(bone->WorldMatrix()));
    }
    return bounds;
}

// Each part is a draw call of its own.
uint64_t MeshRenderer::DrawWork() const {
    if (!mesh_) return Renderer::DrawWork();
    return Renderer::DrawWork() * mesh_->Parts().size() +
           mesh_->Data().vertices.size() * kVertexDrawWork;
}

Mesh& MeshRenderer::Shape(const Camera&, std::vector<Mat4>& bones) {
    BoneMatrices(bones);
    return *mesh_;
}

}  // namespace engine
