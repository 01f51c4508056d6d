// Components that stop running leave the lists of the systems that walk them, and the walks of each
// frame, at the cost of each, however many the world holds.
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/templates/registered_components.h"
#include "engine/templates/schema.h"
#include "tests/engine/crowd.h"
#include "tests/engine/world_test_base.h"
#include "toolkit/canvas.h"
#include "toolkit/toolkit.h"

namespace toolkit {
namespace {

using engine::Object;
using engine::World;
using Leaving = WorldTest;

TEST_F(Leaving, EveryKindLeavesAtTheCostOfEach) {
    // A light, a camera or a panel that stopped was looked for among all that ran, so that a field
    // of units that went at once cost the square of what it held: 40,000 of any of them took 1.5
    // to 3.7 s to stop, and the battle's end of a hundred units of a thousand panels each 17 s.
    // Every kind of the engine and the toolkit is taken from the registry, so that one added later
    // is held to it the day it is registered; those of the game are held beside all the others
    // where the game's own libraries are linked.
    constexpr int kCopies = 40;
    constexpr int kEach = 1000;
    std::pair<std::chrono::nanoseconds, std::string> slowest_stop, slowest_end;
    for (const engine::ComponentType* type : engine::RegisteredComponents()) {
        if (!type->create) continue;
        World::Reset();
        const CrowdCosts costs =
            MeasureCrowd(*type, kCopies, kEach, [] { engine::World::RunFrame(); });
        EXPECT_LT(costs.stop, std::chrono::milliseconds(150)) << type->name;
        slowest_stop = std::max(slowest_stop, {costs.stop, type->name});
        EXPECT_LT(costs.destroy, std::chrono::milliseconds(300)) << type->name;
        slowest_end = std::max(slowest_end, {costs.destroy, type->name});
    }
    std::printf("%d of each kind: slowest to stop %s, %.3f s; to be destroyed %s, %.3f s\n",
                kCopies * kEach, slowest_stop.second.c_str(), slowest_stop.first.count() / 1e9,
                slowest_end.second.c_str(), slowest_end.first.count() / 1e9);
    // A bare component of some kinds lacks what it is given in a layout, and says so.
    log.Clear();
}

TEST_F(Leaving, TheLightAndTheMainCameraAreChosenAmongThoseStillRunning) {
    // The light enabled last lights everything; the main camera is the tagged one that draws first.
    std::vector<Object*> lights;
    for (int each = 0; each < 4; ++each) lights.push_back(&Build("{light: }"));
    lights[3]->SetActive(false);
    lights[0]->SetActive(false);
    EXPECT_EQ(engine::Light::Current(), lights[2]->Get<engine::Light>());
    lights[0]->SetActive(true);
    EXPECT_EQ(engine::Light::Current(), lights[0]->Get<engine::Light>());
    for (Object* light : lights) light->SetActive(false);
    EXPECT_EQ(engine::Light::Current(), nullptr);

    Build("{tag: MainCamera, camera: {depth: 5}}");
    Object& first = Build("{tag: MainCamera, camera: {depth: 1}}");
    Object& second = Build("{tag: MainCamera, camera: {depth: 1}}");
    Build("{camera: {depth: 0}}");
    EXPECT_EQ(engine::Camera::Main(), first.Get<engine::Camera>());
    first.SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), second.Get<engine::Camera>());
    // Effects ask for it every frame each: it is found once a frame, so that a change of depth or
    // tag alone shows from the next one.
    first.SetActive(true);
    first.Get<engine::Camera>()->depth = 2;
    RunFrames();
    EXPECT_EQ(engine::Camera::Main(), second.Get<engine::Camera>());
    second.tag.clear();
    RunFrames();
    EXPECT_EQ(engine::Camera::Main(), first.Get<engine::Camera>());
}

TEST_F(Leaving, TheCanvasGivesEachPanelTheDepthThatItReports) {
    Build(R"(
name: A
panel: 3
children:
  - {name: B, panel: , children: [{name: C, panel: }]}
  - {name: D, children: [{name: E, panel: {enabled: false}, children: [{name: F, panel: }]}]}
  - {name: G, panel: -2, children: [{name: H, panel: }]}
  - {name: I, ui_root: , children: [{name: J, panel: }]})");
    RunFrames();
    std::vector<std::pair<std::string, int>> flattened;
    for (const CanvasPanel& each : FlattenCanvas()) {
        EXPECT_EQ(each.depth, each.panel->Depth()) << each.panel->object().name;
        flattened.emplace_back(each.panel->object().name, each.depth);
    }
    // Back to front; those of one depth in the order of the tree.
    const std::vector<std::pair<std::string, int>> expected{
        {"G", -2}, {"H", -1}, {"J", 0}, {"A", 3}, {"B", 4}, {"F", 4}, {"I", 4}, {"C", 5}};
    EXPECT_EQ(flattened, expected);
}

TEST_F(Leaving, TheCanvasIsFlattenedAtTheCostOfWhatItHolds) {
    // Each panel climbed to the root to learn whether another lay above it, and again for its
    // depth: ten panels at each level of a tree 5,000 high took 1.1 s a frame, 4.0 s nested.
    constexpr int kHeight = 5000;
    constexpr int kEachLevel = 10;
    for (const bool nested : {false, true}) {
        World::Reset();
        Object* level = &Object::Create("top");
        for (int height = 0; height < kHeight; ++height) {
            level = &Object::Create("level", level);
            if (nested) level->Add<Panel>();
            for (int each = 0; each < kEachLevel; ++each) {
                Object& leaf = Object::Create("leaf", level);
                leaf.Add<Panel>();
                leaf.Add<Widget>();
            }
        }
        RunFrames();
        size_t panels = 0;
        const auto spent = CpuTimeOf([&] { panels = FlattenCanvas().size(); });
        EXPECT_EQ(panels, kHeight * kEachLevel + (nested ? kHeight : 0));
        EXPECT_LT(spent, std::chrono::milliseconds(250)) << (nested ? "nested" : "apart");
        std::printf("%zu panels flattened in %.3f s\n", panels, spent.count() / 1e9);
    }
}

}  // namespace
}  // namespace toolkit
