// Animators, colliders, meshes, particles and their drawing.
#include <fmt/format.h>

#include "core/files.h"
#include "engine/animation/animator.h"
#include "engine/models/gltf.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "engine/templates/schema.h"
#include "engine/window.h"
#include "tests/engine/world_test_base.h"
#include "tests/support/cpu_time.h"

namespace {

using namespace engine;

class Notes : public Component {
public:
    std::string heard;

    static void Describe(Schema<Notes>& schema) { HANDLERS(Note, Sleep, OnTriggerEnter); }

private:
    void Note(const std::string& text) { heard += text; }
    void Sleep() { object().SetActive(false); }
    void OnTriggerEnter(Ref<Collider> other) { heard += other->object().name; }
};
REGISTER_COMPONENT(Notes);

constexpr const char* kAnimated = R"(
Notes:
children: [{name: arm, at: [1, 0, 0]}]
animator:
  controller:
    overlay: {tracks: {arm: {z: 4}}}
    states:
      Idle: {loop: true, events: [[0.5, Note, i]]}
      Hit: {length: 2, next: Idle, accepts: [Die], tracks: {arm: {y: linear}}, events: [[0, Note, a], [1, Note, b]]}
      HardHit: {trigger: Hit, when: {Power: 1}, events: [[0, Note, H]]}
      Die: {events: [[0.1, Sleep], [0.1, Note, never]], tracks: {arm: {y: 9}}}
)";

using SceneTest = WorldTest;

TEST_F(SceneTest, TriggersLeadThroughStatesAndTheirEvents) {
    Object& model = Build(kAnimated);
    Animator& animator = *model.Get<Animator>();
    animator.SetTrigger("Hit");
    animator.SetLayerWeight(1, 0.5f);
    RunFrames(50);
    EXPECT_LT(glm::distance(model.Child(0)->LocalPosition(), Vec3(1, 0.5f, 2)), 0.001f);

    animator.speed = 2;
    RunFrames(70);
    EXPECT_EQ(model.Get<Notes>()->heard, "abii");
    animator.SetInteger("Power", 1);
    animator.SetTrigger("Hit");
    RunFrames();
    EXPECT_EQ(animator.StateName(), "HardHit");

    animator.SetTrigger("Die");
    RunFrames(10);
    EXPECT_EQ(model.Get<Notes>()->heard, "abiiH");
    EXPECT_EQ(model.Child(0)->LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(animator.ClipLength("Hit"), 2);
}

TEST_F(SceneTest, AScrubbedClipHoldsItsPoseAndSendsEachEventOnce) {
    Object& model = Build(kAnimated);
    Animator& animator = *model.Get<Animator>();
    animator.SetTrigger("Idle");
    for (const float time : {0.0f, 0.25f, 1.0f, 1.0f}) {
        animator.Play("Hit", time);
        RunFrames();
        EXPECT_FLOAT_EQ(model.Child(0)->LocalPosition().y, time);
    }
    EXPECT_EQ(model.Get<Notes>()->heard, "ab");
}

TEST_F(SceneTest, TriggersReportEachContactOnce) {
    Object& sensor =
        Build("{Notes: {}, rotate: [0, 90, 0], box_volume: {trigger: true, size: [1, 1, 10]}}");
    Build("{name: A, at: [5.4, 1.4, 0], capsule_volume: {radius: 0.5, height: 3}}");
    Build("{name: B, at: [0, 0, 1.2], sphere_volume: {radius: 0.5}}");
    Build("{name: C, at: [0, 0, -1.2], scale: 2, box_volume: {}}");
    RunFrames(3);
    sensor.SetPosition({0, 0, 0.3f});
    RunFrames(3);
    EXPECT_EQ(sensor.Get<Notes>()->heard, "ACB");
}

TEST_F(SceneTest, ATriggerHearsEachSolidAgainEachTimeItComesBack) {
    Object& sensor = Build("{Notes: {}, sphere_volume: {trigger: true}}");
    const std::string names = "abcdefghij";
    std::vector<Object*> row;
    for (size_t i = 0; i < names.size(); ++i) {
        row.push_back(&Build(
            fmt::format("{{name: {}, at: [{}, 0, 0], sphere_volume: {{}}}}", names[i], i * 3)));
    }
    const auto walk = [&] {
        for (size_t i = 0; i < names.size(); ++i) {
            sensor.SetPosition({i * 3.0f, 0, 0.2f});
            RunFrames(2);
        }
    };
    walk();
    walk();
    EXPECT_EQ(sensor.Get<Notes>()->heard, names + names);
    // One that takes the place of a solid that has gone is another contact.
    row.back()->Destroy();
    Build("{name: k, at: [27, 0, 0], sphere_volume: {}}");
    RunFrames(2);
    EXPECT_EQ(sensor.Get<Notes>()->heard, names + names + "k");
}

TEST_F(SceneTest, VolumesAndAnimatorsLeaveAtTheCostOfEach) {
    // Each volume or animator that stopped was looked for among all that ran, so that a field of
    // units that went at once cost the square of what it held.
    constexpr int kCopies = 20;
    UseFiles({{"many.yaml",
               "children: [{repeat: 2000, at: [0, 0, 50], sphere_volume: {}, animator: {}}]"}});
    const auto many = BuiltIn().Load<Template>("many");
    std::vector<Object*> copies;
    for (int copy = 0; copy < kCopies; ++copy) copies.push_back(&many->Instantiate());
    Object& sensor = Build("{Notes: {}, box_volume: {trigger: true}}");
    Build("{name: A, at: [0, 0, 0.9], sphere_volume: {radius: 0.5}}");
    RunFrames();
    const auto time = CpuTimeOf([&] {
        for (Object* copy : copies) copy->SetActive(false);
        World::RunFrame();
    });
    EXPECT_LT(time, std::chrono::milliseconds(300));

    // The ones left still touch, and one that comes back is heard again.
    Object& b = Build("{name: B, at: [0, 0, -0.9], sphere_volume: {radius: 0.5}}");
    RunFrames();
    b.SetActive(false);
    RunFrames();
    b.SetActive(true);
    RunFrames();
    EXPECT_EQ(sensor.Get<Notes>()->heard, "ABB");
}

TEST_F(SceneTest, EverySolidFacesOutwardsAlsoWhenMirrored) {
    for (const std::string shape :
         {"box: [1, 2, 3]", "box: 1, bevel: 0.2", "sphere: 1", "sphere: 1, smooth: true",
          "cylinder: [1, 2], taper: 0, axis: x", "prism: [[0, 1], [-1, -1], [1, -1]], height: 1"}) {
        const Geometry& solid = Build("mesh: {shapes: {mirror: true, " + shape + "}}")
                                    .Get<MeshRenderer>()
                                    ->GetMesh()
                                    ->Data();
        ASSERT_FALSE(solid.triangles.empty());
        for (size_t i = 0; i < solid.triangles.size(); i += 3) {
            const auto corner = [&](int n) { return solid.vertices[solid.triangles[i + n]]; };
            const Vec3 front = glm::cross(corner(1).position - corner(0).position,
                                          corner(2).position - corner(0).position);
            ASSERT_GT(glm::dot(front, corner(0).position), 0) << shape;
            ASSERT_GT(glm::dot(front, corner(0).normal), 0) << shape;
        }
    }
}

TEST_F(SceneTest, FaultyContentNamesItsLine) {
    for (const std::string fault :
         {"mesh: {shapes: {box: 1, bone: wing}}", "mesh: {shapes: {at: 1}}",
          "mesh: {material: {shader: Lit, _Tint: 1}}",
          "animator: {controller: {states: {A: {next: B}}}}"}) {
        EXPECT_THAT([&] { Build("name: Faulty\n" + fault); },
                    testing::ThrowsMessage<core::Error>(testing::HasSubstr("test.yaml:2")));
    }
}

/// A binary glTF file of one triangle of `count` corners. `buffer` describes where the corners lie
/// (its own binary chunk by default), and `more` adds members to the file.
core::Bytes TriangleGlb(int count, const std::string& buffer = R"({"byteLength":36})",
                        const std::string& more = "") {
    std::string json =
        R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0,"translation":[2,0,0]}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"buffers":[)" +
        buffer + R"(],"bufferViews":[{"buffer":0,"byteLength":36}],
        "accessors":[{"bufferView":0,"componentType":5126,"type":"VEC3","count":)" +
        std::to_string(count) + "}]" + more + "}";
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto raw = [](const auto& value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::string chunks =
        raw(core::Count(json)) + "JSON" + json + raw(36) + raw("BIN") + raw(corners);
    return core::ToBytes("glTF" + raw(2) + raw(core::Count(chunks) + 12) + chunks);
}

TEST_F(SceneTest, ReadsAGltfTriangleAndRefusesAShortBuffer) {
    const Geometry triangle = ReadGltf(TriangleGlb(3));
    EXPECT_EQ(triangle.vertices.at(1).position, Vec3(-3, 0, 0));
    EXPECT_THAT(triangle.triangles, testing::ElementsAre(2, 1, 0));
    EXPECT_THROW(ReadGltf(TriangleGlb(6)), core::Error);
}

TEST_F(SceneTest, AGltfFileReadsNoOutsideFileAndDecodesNoPicture) {
    // A local file that holds exactly the triangle's corners, so that reading it would succeed.
    const core::TemporaryFolder folder;
    const float corners[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    ASSERT_TRUE(core::WriteFileAtomically(
        folder.Path() / "corners.bin",
        core::ByteSpan(reinterpret_cast<const uint8_t*>(corners), sizeof corners)));
    const std::string absolute = (folder.Path() / "corners.bin").string();
    const std::string relative =
        (std::filesystem::relative(folder.Path(), std::filesystem::current_path()) / "corners.bin")
            .string();
    for (const std::string& uri : {absolute, relative, "file://" + absolute}) {
        EXPECT_THAT([&] { ReadGltf(TriangleGlb(3, R"({"byteLength":36,"uri":")" + uri + "\"}")); },
                    testing::ThrowsMessage<core::Error>(testing::HasSubstr("unusable")))
            << uri;
    }

    // Pictures that no decoder would take, one in a local file and one in the file itself; they
    // are neither read nor decoded, and the mesh still loads.
    const std::string pictures =
        R"(,"images":[{"uri":")" + absolute +
        R"("},{"bufferView":0,"mimeType":"image/png"}],"textures":[{"source":0},{"source":1}])";
    EXPECT_EQ(ReadGltf(TriangleGlb(3, R"({"byteLength":36})", pictures)).triangles.size(), 3u);
}

TEST_F(SceneTest, ParticlesLiveOnWhenTheEmissionStops) {
    ParticleSystem& particles =
        *Build("particles: {burst: 3, rate: 10, lifetime: 1}").Get<ParticleSystem>();
    RunFrames(26);
    particles.emission = false;
    RunFrames(10);
    EXPECT_EQ(particles.AliveCount(), 8);
    RunFrames(50);
    EXPECT_EQ(particles.AliveCount(), 0);
}

TEST_F(SceneTest, ASystemSwitchedOnAgainAndAgainShowsEachNewBurst) {
    // It holds 8, twice its burst, and is switched on three times within a lifetime, as an effect
    // of each attack of a quick unit is.
    ParticleSystem& particles = *Build("particles: {burst: 4, lifetime: 2}").Get<ParticleSystem>();
    for (int burst = 0; burst < 3; ++burst) {
        particles.emission = true;
        RunFrames(20);
        particles.emission = false;
        RunFrames(1);
    }
    EXPECT_EQ(particles.AliveCount(), 8);
    // The first two bursts have gone, and the third, which took the place of the first, lives on.
    RunFrames(69);
    EXPECT_EQ(particles.AliveCount(), 4);
}

TEST_F(SceneTest, ParticlesAreChargedToTheLoadForWhatTheirFramesWillCost) {
    const auto scene = [](int systems, std::string_view particles) {
        return fmt::format("children: [{{repeat: {}, particles: {{{}, size: 0.1, area: 4}}}}]",
                           systems, particles);
    };
    // About the most that one load may build: systems as full as they get, and systems of one
    // particle each. Under a light, a system that casts a shadow builds its particles again and
    // welds their corners: 60 that cast only their shadows took 60 to 70 ms a frame, and 30 with
    // their shadows too 45 to 50 ms; now 30 and 20 take 30 to 40 ms.
    UseFiles({{"full.yaml", scene(60, "rate: 2000, lifetime: 1")},
              {"fuller.yaml", scene(70, "rate: 2000, lifetime: 1")},
              {"small.yaml", scene(5'000, "burst: 1, lifetime: 100")},
              {"shadows.yaml", scene(30, "shadow: ShadowsOnly, rate: 2000, lifetime: 1")},
              {"more_shadows.yaml", scene(40, "shadow: ShadowsOnly, rate: 2000, lifetime: 1")},
              {"both.yaml", scene(20, "shadow: On, rate: 2000, lifetime: 1")},
              {"more_of_both.yaml", scene(25, "shadow: On, rate: 2000, lifetime: 1")}});
    for (const char* name : {"fuller", "more_shadows", "more_of_both"}) {
        EXPECT_THAT([&] { BuiltIn().Load<Template>(name); },
                    testing::ThrowsMessage<core::WorkSpent>(testing::HasSubstr("more work")))
            << name;
    }

    Window window({.size = {540, 960}, .offscreen = true});
    for (const auto& [name, alive] :
         {std::pair("full", 512), {"small", 1}, {"shadows", 512}, {"both", 512}}) {
        World::Reset();
        Build("{at: [0, 20, 0], rotate: [90, 0, 0], camera: {orthographic_size: 5}}");
        Build("{rotate: [45, 90, 0], light: {}}");
        BuiltIn().Load<Template>(name)->InstantiateChildren();
        RunFrames(30);
        window.Capture();
        const auto time = CpuTimeOf([&] {
            RunFrames();
            window.Capture();
        });
        // A frame takes about 30 ms on the processor, and 60 to 80 ms until it is drawn.
        EXPECT_LT(time, std::chrono::milliseconds(150)) << name;
        EXPECT_EQ(World::FindAll<ParticleSystem>().front()->AliveCount(), alive) << name;
    }
}

TEST_F(SceneTest, RenderersLeaveTheWorldAtTheCostOfEach) {
    // A battle's units all go when it ends: each renderer that stopped was looked for among all
    // that ran, so that 100,000 took seconds, and half a million minutes.
    constexpr int kCopies = 25;
    UseFiles({{"many.yaml", "children: [{repeat: 4000, mesh: {shapes: {plane: 1}}}]"}});
    const auto many = BuiltIn().Load<Template>("many");
    std::vector<Object*> copies;
    for (int copy = 0; copy < kCopies; ++copy) copies.push_back(&many->Instantiate());
    const Camera& camera =
        *Build("{at: [0, 20, 0], rotate: [90, 0, 0], camera: {orthographic_size: 5}}")
             .Get<Camera>();
    const auto drawn = [&] { return Rendering::Collect(camera).size(); };
    ASSERT_EQ(drawn(), size_t{kCopies} * 4000);

    // Every other copy stops, and one starts again.
    const auto time = CpuTimeOf([&] {
        for (int copy = 0; copy < kCopies; copy += 2) copies[copy]->SetActive(false);
        World::RunFrame();
    });
    EXPECT_LT(time, std::chrono::milliseconds(300));
    EXPECT_EQ(drawn(), size_t{kCopies / 2} * 4000);
    copies[1]->SetActive(false);
    copies[1]->SetActive(true);
    EXPECT_EQ(drawn(), size_t{kCopies / 2} * 4000);
    const auto destroyed = CpuTimeOf([&] {
        for (Object* copy : copies) copy->Destroy();
        World::RunFrame();
    });
    EXPECT_LT(destroyed, std::chrono::milliseconds(600));
    EXPECT_EQ(drawn(), 0u);
}

TEST_F(SceneTest, CamerasAndMeshesAreChargedToTheLoadForWhatTheirFramesWillCost) {
    // Each camera draws each mesh every frame, those of other loads too.
    // Under a light, a mesh that casts a shadow is drawn twice.
    const auto scene = [](int cameras, int meshes, int copies, const char* shadow = "Off") {
        return fmt::format(
            "children: [{{rotate: [45, 90, 0], light: {{}}}}, {{repeat: {}, at: [0, 20, 0], "
            "rotate: [90, 0, 0], camera: {{orthographic_size: 5}}}}, {{repeat: {}, mesh: "
            "{{shadow: {}, material: {{shader: Lit}}, shapes: {{box: 0.1, copies: {}, step: "
            "[0.001, 0, 0]}}}}}}]",
            cameras, meshes, shadow, copies);
    };
    // What each refused scene cost before: a frame of a tenth of a second, or well over. A
    // thousand cameras alone took 0.2 s a frame to draw the renderers of a battle, and 6,000
    // meshes with their shadows 0.1 s.
    for (const auto& [cameras, meshes, copies, shadow] : {std::tuple(100, 1'000, 1, "Off"),
                                                          {1, 10'000, 1, "Off"},
                                                          {10, 20, 2'500, "Off"},
                                                          {1'000, 0, 1, "Off"},
                                                          {1, 4'000, 1, "On"}}) {
        UseFiles({{"scene.yaml", scene(cameras, meshes, copies, shadow)}});
        EXPECT_THAT([&] { BuiltIn().Load<Template>("scene"); },
                    testing::ThrowsMessage<core::WorkSpent>(testing::HasSubstr("more work")))
            << cameras << " x " << meshes << " x " << copies << " " << shadow;
    }

    // About the most that one load may build, in a world that other loads fill as a battle does.
    Window window({.size = {540, 960}, .offscreen = true});
    for (const auto& [cameras, meshes, copies, shadow] : {std::tuple(1, 4'500, 1, "Off"),
                                                          {25, 40, 1, "Off"},
                                                          {30, 0, 1, "Off"},
                                                          {1, 8, 2'500, "Off"},
                                                          {1, 2'500, 1, "On"}}) {
        World::Reset();
        UseFiles({{"scene.yaml", scene(cameras, meshes, copies, shadow)},
                  {"battle.yaml", scene(0, 64, 1)}});
        BuiltIn().Load<Template>("scene")->InstantiateChildren();
        BuiltIn().Load<Template>("battle")->InstantiateChildren();
        RunFrames();
        window.Capture();
        const auto time = CpuTimeOf([&] {
            RunFrames();
            window.Capture();
        });
        // A frame takes 10 to 40 ms.
        EXPECT_LT(time, std::chrono::milliseconds(150))
            << cameras << " x " << meshes << " x " << copies << " " << shadow;
    }
}

TEST_F(SceneTest, ACameraFindsTheKindOfEachInstanceAtOnceHoweverManyKindsItSees) {
    // Meshes that could be drawn as instances, each of a kind of its own since each is built from
    // its shapes: as many as one load may build, in each of several loads, as a battle's bundles
    // fill its world.
    constexpr int kLoads = 6;
    constexpr int kMeshes = 6'000;
    std::map<std::string, std::string> files;
    for (int load = 0; load < kLoads; ++load)
        files[fmt::format("meshes{}.yaml", load)] = fmt::format(
            "children: [{{repeat: {}, mesh: {{material: {{shader: Lit}}, shapes: {{plane: "
            "0.1}}}}}}]",
            kMeshes);
    UseFiles(files);
    Object& original = Build("mesh: {material: {shader: Lit}, shapes: {plane: 0.1}}");
    for (int load = 0; load < kLoads; ++load)
        BuiltIn().Load<Template>(fmt::format("meshes{}", load))->InstantiateChildren();
    // A copy shares its original's mesh, and so its kind, unless its material tiles otherwise.
    original.Clone();
    original.Clone().Get<MeshRenderer>()->OwnMaterial()->SetTextureScale({2, 2});
    const Camera& camera =
        *Build("{at: [0, 20, 0], rotate: [90, 0, 0], camera: {orthographic_size: 5}}")
             .Get<Camera>();

    const DrawList calls = Rendering::Collect(camera);
    std::set<const void*> kinds;
    for (const DrawCall& call : calls) kinds.insert(call.batch);
    ASSERT_EQ(calls.size(), kLoads * kMeshes + 3);
    EXPECT_EQ(kinds.size(), kLoads * kMeshes + 2);
    EXPECT_EQ(calls[0].batch, calls[1].batch) << "the copy drawn with its original, first";
    EXPECT_FALSE(kinds.contains(nullptr));
    EXPECT_NE(calls.back().batch, calls[calls.size() - 2].batch) << "the other copy, last";

    // Each renderer compared with every kind found before it, the calls took 0.8 s to collect;
    // now 65 ms.
    const auto time = CpuTimeOf([&] { (void)Rendering::Collect(camera); });
    EXPECT_LT(time, std::chrono::milliseconds(400));
}

TEST_F(SceneTest, DrawsLitMeshesWithOneEvenShadowAndOwnMaterials) {
    Window window({.size = {100, 100}, .offscreen = true});
    Build("{at: [0, 20, 0], rotate: [90, 0, 0], camera: {orthographic_size: 5}}");
    Build("{rotate: [45, 90, 0], light: {}}");
    Build("mesh: {shapes: {plane: 10, color: 808080}}");
    Object& caster = Build(
        "{at: [0, 3, 0], mesh: {shadow: On, material: {shader: Lit}, shapes: {box: 1, copies: 2, "
        "step: [0, 0, 0.5]}}}");
    Object& copy = caster.Clone();
    copy.SetPosition({-3, 0.5f, -3});
    copy.Get<Renderer>()->OwnMaterial()->SetColor("_Color", {1, 0, 0});

    const Image picture = window.Capture();
    EXPECT_EQ(Rendering::LastFrame().draw_calls, 3)
        << "the plane, both boxes in one, their shadows";
    EXPECT_GT(picture.At(50, 50).g, 200);
    EXPECT_LT(picture.At(20, 80).g, 30);
    EXPECT_LT(picture.At(80, 53).g, picture.At(80, 20).g - 20);
    EXPECT_EQ(picture.At(80, 53), picture.At(80, 47)) << "where the two boxes overlap";
    EXPECT_LT(picture.At(32, 80).g, picture.At(32, 20).g - 20) << "the copy's shadow, by its own";

    Renderer::SetWireframe(true);
    const Image wires = window.Capture();
    Renderer::SetWireframe(false);
    EXPECT_EQ(wires.At(50, 20).g, 0);
}

/// A skeleton of `joints` objects at its origin, and a mesh with a small box on each of the first
/// `boxes`, white on every seventh joint and dark on the rest; `children` follow the joints.
std::string SkinnedBoxes(int joints, const char* shader, int boxes = -1,
                         const std::string& children = "") {
    std::string shapes;
    for (int joint = 1; joint <= (boxes < 0 ? joints : boxes); ++joint)
        shapes += fmt::format("{}{{bone: J{}, box: 0.6, color: {}}}", joint > 1 ? ", " : "", joint,
                              joint % 7 == 0 ? "FFFFFF" : "202020");
    return fmt::format(
        "children: [{{repeat: {}, name: \"J${{number}}\"}}{}]\nmesh: {{shadow: On, material: "
        "{{shader: {}}}, shapes: [{}]}}",
        joints, children, shader, shapes);
}

// A real unit's skeleton has 40 to 90 joints, more than one draw can move: the mesh is drawn in
// parts, each moving with its own share of the bones, and its shadow too.
TEST_F(SceneTest, AMeshOfMoreBonesThanADrawMovesIsDrawnInPartsEachWithItsOwnBones) {
    constexpr int kJoints = 60;
    Window window({.size = {100, 100}, .offscreen = true});
    const Camera& camera =
        *Build("{at: [0, 20, 0], rotate: [90, 0, 0], camera: {orthographic_size: 5}}")
             .Get<Camera>();
    Build("{rotate: [60, 30, 0], light: {}}");
    // Lit draws its copies as instances, Textured each on its own.
    for (const char* shader : {"Lit", "Textured"}) {
        SCOPED_TRACE(shader);
        Object& model = Build(SkinnedBoxes(kJoints, shader));
        ASSERT_EQ(model.Get<MeshRenderer>()->GetMesh()->Data().bones.size(), kJoints + 1);
        // Joint i to a cell of a grid of ten columns; the copy's to the same cells, a row lower.
        Object& copy = model.Clone();
        for (int joint = 1; joint <= kJoints; ++joint) {
            const Vec3 cell{(joint - 1) % 10 - 4.5f, 0, (joint - 1) / 10 - 3.0f};
            model.Find("J" + std::to_string(joint))->SetLocalPosition(cell);
            copy.Find("J" + std::to_string(joint))->SetLocalPosition(cell + Vec3(0, 0, 0.5f));
        }
        const Image picture = window.Capture();
        // Three parts of 24, 24 and 12 bones, each drawn once for both, and their shadows.
        EXPECT_EQ(Rendering::LastFrame().draw_calls, std::string(shader) == "Lit" ? 6 : 9);
        for (int joint = 1; joint <= kJoints; ++joint) {
            for (const Object* each : {&model, &copy}) {
                const Vec3 seen =
                    camera.WorldToViewport(each->Find("J" + std::to_string(joint))->Position());
                EXPECT_EQ(picture.At(seen.x * 100, 100 - seen.y * 100).g > 128, joint % 7 == 0)
                    << "joint " << joint << (each == &copy ? " of the copy" : "");
            }
        }
        model.Destroy();
        copy.Destroy();
        RunFrames();
    }
}

TEST_F(SceneTest, AMeshTakesAsManyBonesAsAVertexCanNameAndNamesTheBoundPastThem) {
    EXPECT_NO_THROW(Build(SkinnedBoxes(Geometry::kMostBones - 1, "Lit")));
    EXPECT_THAT([&] { Build(SkinnedBoxes(Geometry::kMostBones, "Lit")); },
                testing::ThrowsMessage<core::Error>(
                    testing::HasSubstr("the mesh moves with more than 256 bones: give the shapes "
                                       "on the others a mesh of their own")));
    // As the check says: the shapes on the last joints in a mesh on a child.
    std::string rest;
    for (int joint = Geometry::kMostBones; joint <= 300; ++joint)
        rest += fmt::format("{}{{bone: J{}, box: 0.6}}", rest.empty() ? "" : ", ", joint);
    const Object& model = Build(SkinnedBoxes(300, "Lit", Geometry::kMostBones - 1,
                                             ", {name: Rest, mesh: {shapes: [" + rest + "]}}"));
    EXPECT_EQ(model.Find("Rest")->Get<MeshRenderer>()->GetMesh()->Data().bones.size(), 46);
}

// A body of 60 joints is drawn in 3 parts and one of 90 in 4, each a draw call charged as one. A
// mesh whose triangles join its bones in very many sets would split into as many parts: past the
// bound it is refused, having split no further.
TEST_F(SceneTest, AMeshIsChargedADrawForEachPartAndRefusedPastTheMostParts) {
    // What drawing the mesh and its shadow is charged beside its vertices.
    const auto charged = [](const Object& model) {
        const auto vertices = model.Get<MeshRenderer>()->GetMesh()->Data().vertices.size();
        return Footprint::Of(model).drawing / 2 - vertices * 256;
    };
    const uint64_t one_draw = charged(Build("mesh: {shadow: On, shapes: {box: 1}}"));
    for (const auto& [joints, parts] : {std::pair{20, 1}, {60, 3}, {90, 4}}) {
        const Object& model = Build(SkinnedBoxes(joints, "Lit"));
        EXPECT_EQ(model.Get<MeshRenderer>()->GetMesh()->Parts().size(), parts) << joints;
        EXPECT_EQ(charged(model), one_draw * parts) << joints;
    }
    // One vertex a bone, and a triangle over each triple of bones: unbounded, 93,693 parts.
    Geometry hostile;
    for (int bone = 0; bone < Geometry::kMostBones; ++bone) {
        hostile.vertices.push_back({.bone = static_cast<uint8_t>(bone)});
        if (bone) hostile.bones.push_back("J" + std::to_string(bone));
    }
    for (uint32_t first = 1; first < 256; ++first) {
        for (uint32_t second = first + 1; second < 256; ++second) {
            for (uint32_t third = second + 1; third < 256; ++third)
                hostile.triangles.insert(hostile.triangles.end(), {first, second, third});
        }
    }
    Mesh mesh(std::move(hostile));
    const auto time = CpuTimeOf([&] {
        EXPECT_THAT([&] { (void)mesh.Parts(); },
                    testing::ThrowsMessage<core::Error>(testing::HasSubstr(
                        "the mesh would be drawn in more than 55 parts: give the shapes that join "
                        "its bones a mesh of their own, on a child")));
    });
    EXPECT_LT(time, std::chrono::milliseconds(200));
    std::printf("hostile split refused in %.3f s\n", time.count() / 1e9);
}

TEST_F(SceneTest, ParticlesOfOneMaterialDrawnInARowShareACallAndKeepTheirOrder) {
    Window window({.size = {100, 100}, .offscreen = true});
    Build("{at: [0, 20, 0], rotate: [90, 0, 0], camera: {orthographic_size: 5}}");
    constexpr const char* kRed =
        "particles: {material: {shader: Transparent, _TintColor: FF0000}, burst: 1, size: 3}";
    constexpr const char* kGreen =
        "particles: {material: {shader: Transparent, _TintColor: 00FF00}, burst: 1, size: 3}";
    // From far to near, so drawn in this order: red, green, red again where the green is, and
    // red once more beside it.
    Object& red = Build(kRed);
    Object& green = Build(kGreen);
    green.SetPosition({-2, 1, 0});
    red.Clone().SetPosition({-2, 2, 0});
    red.Clone().SetPosition({2, 3, 0});
    RunFrames();

    const Image picture = window.Capture();
    EXPECT_EQ(Rendering::LastFrame().draw_calls, 3) << "the last two reds in one";
    EXPECT_EQ(picture.At(30, 50), glm::u8vec4(255, 0, 0, 255)) << "red over the green";
    EXPECT_EQ(picture.At(70, 50), glm::u8vec4(255, 0, 0, 255));
}

TEST_F(SceneTest, ATextureFreedAfterAnEditOfNoRowsIsNotSentWithTheNextFrame) {
    Window window({.size = {100, 100}, .offscreen = true});
    auto texture = std::make_shared<Texture>(Image({4, 4}));
    texture->Upload();
    texture->EditRows(2, 0);
    texture.reset();
    // The frame sends what was edited since the last one. A freed texture among those would be
    // read after its end, which the sanitizers and memory checkers report.
    window.Capture();
}

}  // namespace
