/*
 * Turns the running renderers into draw calls for one camera at a time, and draws them when
 * `Rendering::DrawAll` runs those calls. `Collect` culls each renderer and picks its way of
 * drawing: as instances of a part that others share, joined with neighbours whose shapes are in
 * the world already, or alone. Shadow casters are gathered on the side and drawn by one call of
 * their own. All calls work on the one static `drawing`, which `Begin` resets, so a camera's list
 * must be drawn before `Collect` runs for the next.
 */
#include "engine/render/scene_drawing.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_access.hpp>

#include "core/numeric.h"
#include "engine/objects/roster.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_shaders.h"

namespace engine {
namespace {

/// After everything opaque, and before the marks that lie on the ground.
constexpr int kShadowQueue = 2450;
/// Keeps shadows from fighting with the ground for depth.
constexpr float kShadowLift = 0.04f;
/// A light that points down less than this would throw endless shadows.
constexpr float kLowestSun = 0.1f;
// A bone takes three rows, as the last row of its matrix is not sent. The batching below draws
// what has gathered when a part no longer fits, but does not test the part against an empty batch,
// so these bounds must hold.
static_assert(Geometry::kBonesPerDraw * 3 <= kShadowBoneRows, "a caster's bones fit one batch");
static_assert(kRowsOfInstanceValues + Geometry::kBonesPerDraw * 3 <= kInstanceRows,
              "an instance fits one batch");

/// In the order in which they started, which decides the order of their draw calls.
Roster<Renderer> running;
SceneDrawing drawing;

[[maybe_unused]] const bool registered = Rendering::AddSource({nullptr, SceneDrawing::Collect});

size_t Mix(size_t hash, size_t value) {
    return hash ^ (value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2));
}

// Moves a point along `direction` until its y is `height`. With direction (0.6, -0.8, 0) and
// height 0, `slide` is (0.75, -1, 0), and the point (0, 4, 0) lands on (3, 0, 0). `direction.y`
// must be below zero, which `Begin` checks first.
Mat4 Flatten(Vec3 direction, float height) {
    const Vec3 slide = direction / -direction.y;
    Mat4 flatten(1);
    flatten[1] = {slide.x, 0, slide.z, 0};
    flatten[3] = {-slide.x * height, height, -slide.z * height, 1};
    return flatten;
}

}  // namespace

void SceneDrawing::Add(Renderer& renderer) { running.Enter(renderer); }

void SceneDrawing::Remove(Renderer& renderer) { running.Leave(renderer); }

void SceneDrawing::Collect(const Camera& camera, DrawList& calls) {
    drawing.Begin(camera);
    const Vec3 eye = camera.object().Position();
    const Vec3 forward = camera.object().Forward();
    // Those that can be drawn as instances come after the other opaque things, each kind
    // together; the depth test makes the order of opaque things immaterial.
    struct Instance {
        const InstanceKind* kind;
        Renderer* renderer;
        int part;
    };
    std::vector<Instance> instanced;
    for (const Ref<Renderer>& each : running.Members()) {
        Renderer* renderer = each.get();
        if (!renderer) continue;
        if (!(camera.culling_mask & MaskOf(renderer->object().layer))) continue;
        const auto bounds = renderer->Bounds();
        if (!bounds) continue;
        // Tested before the renderer's own visibility, because something outside the view can
        // still throw its shadow into it.
        if (renderer->shadow != ShadowMode::Off && drawing.SeesShadowOf(*bounds))
            drawing.casters_.push_back(renderer);
        if (renderer->shadow == ShadowMode::ShadowsOnly ||
            !drawing.Sees(bounds->center, bounds->radius))
            continue;

        // Opaque things keep their order, which saves switching between shaders.
        const int queue = renderer->material_ ? renderer->material_->RenderQueue() : kOpaqueQueue;
        // Opaque calls all get 0, so the stable sort in `Rendering::Collect` leaves them in this
        // order. From the shadow queue on it is the depth along the view, which puts far things
        // first.
        const float distance = queue < kShadowQueue ? 0 : glm::dot(bounds->center - eye, forward);
        if (Mesh* mesh = drawing.InstancedMesh(*renderer, queue)) {
            const auto parts = mesh->Parts();
            for (int part = 0; part < core::Count(parts); ++part)
                instanced.push_back(
                    {drawing.KindOf(*parts[part].mesh, *renderer->material_), renderer, part});
            continue;
        }
        // The material's address marks the batch, so neighbours join only when they share the very
        // same material. Without a material there is no batch, and the renderer is drawn alone.
        const void* batch = renderer->ShapesInWorld() ? renderer->material_.get() : nullptr;
        calls.push_back({queue, distance, [renderer] { drawing.Draw(*renderer); }, batch});
    }
    // Sorting by `order`, the place at which a kind was first met, keeps the order of drawing
    // independent of memory addresses. Within a kind the renderers stay in running order.
    std::ranges::stable_sort(instanced, std::less<>(),
                             [](const Instance& instance) { return instance.kind->order; });
    // The kind's address serves as the batch, so that `EndsBatch` turns true at the last instance
    // of a kind. It points into `kinds_`, which the next `Begin` clears.
    for (const auto& [kind, renderer, part] : instanced)
        calls.push_back(
            {kOpaqueQueue, 0, [renderer, part] { drawing.Draw(*renderer, part); }, kind});
    if (!drawing.casters_.empty())
        calls.push_back({kShadowQueue, 0, [] { drawing.DrawShadows(); }});
}

void SceneDrawing::Begin(const Camera& camera) {
    camera_ = &camera;
    view_projection_ = camera.Projection() * camera.View();
    // Each pair of sides bounds one clip axis from below and above: side 3 gives row 3 minus row
    // 1, which is not negative where y <= w. Dividing by the normal's length makes the dot product
    // with a point a distance in world units, as `Sees` needs to compare it with a radius.
    for (int side = 0; Vec4 & plane : frustum_) {
        plane = glm::row(view_projection_, 3) +
                glm::row(view_projection_, side / 2) * (side % 2 ? -1.0f : 1.0f);
        plane /= glm::length(Vec3(plane));
        ++side;
    }
    const Light* light = Light::Current();
    lighting_ = light ? light->Values() : Lighting();
    // Null means no shadows for this camera: `SeesShadowOf` then refuses every caster, so
    // `DrawShadows` is not queued and `flatten_` is not read. A direction with y of -0.05 gives
    // null, one with -0.5 does not.
    shadow_light_ =
        light && light->shadows && lighting_.direction.y < -kLowestSun ? light : nullptr;
    if (shadow_light_) flatten_ = Flatten(lighting_.direction, light->ground_height + kShadowLift);
    casters_.clear();
    // Forgetting the prepared shaders makes `Use` give each of them this camera's matrices and
    // light again.
    prepared_.clear();
    kinds_.clear();
    kind_index_.clear();
}

// Hashes what the kind holds and not its address, since `KindOf` looks kinds up with a temporary
// one.
size_t SceneDrawing::KindHash::operator()(const InstanceKind* kind) const {
    size_t hash = std::hash<const void*>()(kind->mesh);
    hash = Mix(hash, std::hash<const void*>()(kind->shader));
    for (const Texture* texture : kind->textures)
        hash = Mix(hash, std::hash<const void*>()(texture));
    // Adding zero makes -0 the +0 that it equals.
    for (int i = 0; i < 4; ++i) hash = Mix(hash, std::hash<float>()(kind->tiling[i] + 0.0f));
    return hash;
}

// Null sends the renderer down the ordinary path. A result that is not null also promises
// `Collect` a material with a shader, which it dereferences for `KindOf`.
Mesh* SceneDrawing::InstancedMesh(Renderer& renderer, int queue) {
    const Material* material = renderer.material_.get();
    if (queue != kOpaqueQueue || renderer.ShapesInWorld() || Renderer::IsWireframe() || !material ||
        !material->shader || !InstancesOf(*material->shader))
        return nullptr;
    const auto* mesh_renderer = dynamic_cast<const MeshRenderer*>(&renderer);
    return mesh_renderer ? mesh_renderer->GetMesh().get() : nullptr;
}

// Materials that differ in anything but shader, textures and tiling share a kind. The index and
// the draw calls keep the address of the stored kind, so `kinds_` must not move its elements as it
// grows.
const SceneDrawing::InstanceKind* SceneDrawing::KindOf(const Mesh& part, const Material& material) {
    InstanceKind kind{
        &part, material.shader, {}, material.GetVector("_MainTex_Tiling", {1, 1, 0, 0})};
    material.ForEachTexture([&](const Texture* texture) { kind.textures.push_back(texture); });
    if (const auto found = kind_index_.find(&kind); found != kind_index_.end()) return *found;
    kind.order = core::Count(kinds_);
    const InstanceKind& added = kinds_.emplace_back(std::move(kind));
    kind_index_.insert(&added);
    return &added;
}

// A sphere passes unless it lies wholly behind one plane: with its center 2 units outside, a
// radius of 3 passes and a radius of 1 does not. Near a corner of the frustum it may pass without
// being visible, which costs only a needless draw.
bool SceneDrawing::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(
        frustum_, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

// A slanting light stretches a sphere's shadow into an ellipse. For a direction of length one with
// y of -0.5, a radius of 1 reaches 2 along the ground.
bool SceneDrawing::SeesShadowOf(const Renderer::Sphere& bounds) const {
    return shadow_light_ &&
           Sees(flatten_ * Vec4(bounds.center, 1), bounds.radius / -lighting_.direction.y);
}

void SceneDrawing::Draw(Renderer& renderer, int part) {
    const Material& material = renderer.material_ ? *renderer.material_ : DefaultMaterial();
    if (!material.shader) return;
    if (renderer.ShapesInWorld()) return Join(renderer, material);
    if (Shader* instances = InstancesOf(*material.shader); instances && !Renderer::IsWireframe())
        return AddInstance(renderer, material, *instances, part);
    Shader& shader = Use(material);
    bones_.clear();
    for (const MeshPart& each : renderer.Shape(*camera_, bones_).Parts()) {
        bone_rows_.clear();
        AddBoneRows(each, bone_rows_);
        shader.Set("u_bones", bone_rows_);
        each.mesh->Draw(Renderer::IsWireframe());
    }
}

// Must agree with `AddBoneRows`, which adds three rows for each bone counted here. A part without
// a list of its own uses all the bones of its renderer.
int SceneDrawing::BonesOf(const MeshPart& part) const {
    return part.bones.empty() ? core::Count(bones_) : core::Count(part.bones);
}

void SceneDrawing::AddBoneRows(const MeshPart& part, std::vector<Vec4>& rows) const {
    const auto add = [&](const Mat4& bone) {
        rows.insert(rows.end(), {glm::row(bone, 0), glm::row(bone, 1), glm::row(bone, 2)});
    };
    if (part.bones.empty()) {
        for (const Mat4& bone : bones_) add(bone);
    } else {
        for (const uint8_t bone : part.bones) add(bones_[bone]);
    }
}

// Gathers shapes until the batch ends, then draws them in one call. Indices shift by the vertices
// already there: those of a second square, 0, 1, 2, become 4, 5, 6.
void SceneDrawing::Join(Renderer& renderer, const Material& material) {
    bones_.clear();
    const Geometry& part = renderer.Shape(*camera_, bones_).Data();
    Geometry& joined = joined_.Edit();
    const auto first = static_cast<uint32_t>(joined.vertices.size());
    joined.vertices.insert(joined.vertices.end(), part.vertices.begin(), part.vertices.end());
    for (const uint32_t index : part.triangles) joined.triangles.push_back(first + index);
    if (!Rendering::EndsBatch()) return;

    Shader& shader = Use(material);
    bone_rows_.assign({glm::row(Mat4(1), 0), glm::row(Mat4(1), 1), glm::row(Mat4(1), 2)});
    shader.Set("u_bones", bone_rows_);
    if (!joined.triangles.empty()) joined_.Draw(Renderer::IsWireframe());
    joined.vertices.clear();
    joined.triangles.clear();
}

void SceneDrawing::AddInstance(Renderer& renderer, const Material& material, Shader& instances,
                               int only) {
    bones_.clear();
    const auto parts = renderer.Shape(*camera_, bones_).Parts();
    for (int place = 0; place < core::Count(parts); ++place) {
        if (only != kEveryPart && place != only) continue;
        const MeshPart& part = parts[place];
        const int rows = kRowsOfInstanceValues + 3 * BonesOf(part);
        // Draws what has gathered before a part of another mesh, or one that would pass the row
        // limit, is added. The test of `instances_` also keeps `DrawInstances` from dividing by
        // zero.
        if (instances_ > 0 &&
            (instanced_ != part.mesh || core::Count(instance_rows_) + rows > kInstanceRows))
            DrawInstances(material, instances);
        instanced_ = part.mesh;
        InstanceRows(material, instance_rows_);
        AddBoneRows(part, instance_rows_);
        ++instances_;
        if (only == kEveryPart || Rendering::EndsBatch()) DrawInstances(material, instances);
    }
}

void SceneDrawing::DrawInstances(const Material& material, Shader& instances) {
    Use(material, instances);
    instances.Set("u_bones", instance_rows_);
    // One number serves the whole draw, so every instance must have brought equally many rows: 30
    // rows for two instances make 15 each.
    instances.Set("u_instance_rows", core::Count(instance_rows_) / instances_);
    instanced_->Draw(/*wireframe=*/false, instances_);
    instance_rows_.clear();
    instances_ = 0;
}

Shader& SceneDrawing::Use(const Material& material, Shader& shader) {
    material.Apply(shader);
    // A program keeps its uniforms until they are set again, so what is the same for the whole
    // camera is set once for each shader, while the material is applied every time.
    if (!std::ranges::count(prepared_, &shader)) {
        prepared_.push_back(&shader);
        shader.Set("u_view_projection", view_projection_);
        shader.Set("u_eye", Vec4(camera_->object().Position(), 1));
        shader.Set("u_to_sun", Vec4(-lighting_.direction, 0));
        shader.Set("u_sun", lighting_.color.ToVec4());
        shader.Set("u_sky", lighting_.sky.ToVec4());
        shader.Set("u_bounce", lighting_.bounce.ToVec4());
    }
    return shader;
}

void SceneDrawing::DrawShadows() {
    Shader& shader = ShadowShader();
    shader.Use();
    shader.Set("u_view_projection", view_projection_ * flatten_);
    shader.Set("u_color", shadow_light_->shadow_color.ToVec4());
    // The stencil lets each pixel be darkened once, however many faces cover it.
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    // A face that fails the depth test leaves the count at 0, so another face that is visible at
    // that pixel can still darken it.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // That also makes the order of the casters immaterial, so those that share a silhouette are
    // drawn together, as instances.
    shadow_batches_.clear();
    shadow_batch_places_.clear();
    for (Renderer* caster : casters_) {
        bones_.clear();
        for (const MeshPart& part : caster->Shape(*camera_, bones_).Parts()) {
            Mesh& silhouette = part.mesh->Silhouette();
            const int bones = BonesOf(part);
            // The number of bones is part of the key because `u_instance_bones` holds for a whole
            // draw. The map stores an index, which stays right while `shadow_batches_` grows.
            const auto [place, added] = shadow_batch_places_.try_emplace(
                {&silhouette, bones}, core::Count(shadow_batches_));
            if (added) shadow_batches_.push_back({.silhouette = &silhouette, .bones = bones});
            ShadowBatch& batch = shadow_batches_[place->second];
            // A full batch is drawn and emptied here, then goes on filling under the same key. The
            // loop after the casters draws what remains.
            if (!added && core::Count(batch.rows) + 3 * bones > kShadowBoneRows)
                DrawShadowBatch(shader, batch);
            AddBoneRows(part, batch.rows);
            ++batch.instances;
        }
    }
    for (ShadowBatch& batch : shadow_batches_) DrawShadowBatch(shader, batch);
    glDisable(GL_STENCIL_TEST);
}

size_t SceneDrawing::SilhouetteHash::operator()(const std::pair<const Mesh*, int>& key) const {
    return Mix(std::hash<const void*>()(key.first), std::hash<int>()(key.second));
}

void SceneDrawing::DrawShadowBatch(Shader& shader, ShadowBatch& batch) {
    if (batch.instances == 0) return;
    if (!batch.rows.empty()) shader.Set("u_bones", batch.rows);
    shader.Set("u_instance_bones", batch.bones);
    batch.silhouette->Draw(/*wireframe=*/false, batch.instances);
    batch.rows.clear();
    batch.instances = 0;
}

}  // namespace engine
