#include "app/resources/resource_pool.h"

#include "app/resources/map_builder.h"
#include "battle_client/units/projectile.h"
#include "battle_fx/lobby_model.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/templates/schema.h"
#include "engine/templates/template.h"
#include "tests/engine/world_test_base.h"
#include "tests/support/cpu_time.h"

namespace {

using engine::Ref;
using Pool = CiResourcePool;

/// Keeps a map's build running across its change of scene.
struct MapHost : engine::Component {
    static void Describe(engine::Schema<MapHost>&) {}
};
REGISTER_COMPONENT(MapHost);

class ResourcePoolTest : public WorldTest {
protected:
    static Pool::Picture Picture(int side) {
        return std::make_shared<engine::Texture>(engine::Image({side, side}));
    }

    static Ref<DiSetUnitHD> StoreCard(int id) {
        const Ref<DiSetUnitHD> model =
            engine::Object::Create("Model", &Pool::Shelf()).Add<DiSetUnitHD>();
        Pool::AssignUnitHD(id);
        Pool::SetUnitHD(id, model);
        Pool::AssignCard(id);
        Pool::SetCard(id, Picture(1));
        return model;
    }

    /// With tip pictures, which are never evicted.
    static void FillTo(int mebibytes) {
        const Pool::Picture mebibyte = Picture(512);
        Pool::ClearLIContainer();
        for (int tip = 0; tip < mebibytes; ++tip) {
            Pool::AssignLI(std::to_string(tip));
            Pool::SetLI(std::to_string(tip), mebibyte);
        }
    }

    void CheckAfter(double seconds) {
        clock.AdvanceSeconds(seconds);
        Pool::CheckLifeCycle();
        RunFrames();
    }
};

TEST_F(ResourcePoolTest, CrossingTheLimitEvictsAllButTheLastUsedAndWhatIsLoading) {
    FillTo(99);
    const auto first = StoreCard(1), second = StoreCard(2);
    CheckAfter(400);
    EXPECT_TRUE(first && Pool::IsAssignedCard(1));

    FillTo(120);
    Pool::GetUnitHD(2);
    Pool::GetUnitHD(1);
    Pool::GetCard(1);
    Pool::AssignUnitHD(3);
    Pool::AssignCard(3);
    CheckAfter(29);
    EXPECT_TRUE(second) << "it checks every 30 s";
    CheckAfter(2);
    EXPECT_FALSE(second || Pool::IsAssigned(2) || Pool::IsAssignedCard(2));
    EXPECT_TRUE(first && Pool::IsAssignedCard(1));
    EXPECT_TRUE(Pool::IsAssigned(3) && Pool::IsAssignedCard(3) && Pool::IsAssignedLI("0"));
}

TEST_F(ResourcePoolTest, StayingOverTheLimitEvictsOnlyTheModelsThatAreIdle) {
    FillTo(120);
    const auto idle = StoreCard(1);
    clock.AdvanceSeconds(290);
    const auto recent = StoreCard(2), last = StoreCard(3);
    CheckAfter(20);
    EXPECT_FALSE(idle);
    EXPECT_TRUE(recent && last);
    EXPECT_FALSE(Pool::IsAssignedCard(2));
    EXPECT_TRUE(Pool::IsAssignedCard(3));
}

TEST_F(ResourcePoolTest, AProjectileIsHandedOutOnceAndClosingDestroysThemAll) {
    auto& bullet = engine::Object::Create("Bullet", &Pool::Shelf()).Add<BiProjectile>();
    Pool::AddProjectile(bullet.projName = "P_Bullet", bullet);
    EXPECT_FALSE(Pool::InstantiateProjectile("P_Unknown"));

    const auto first = Pool::InstantiateProjectile("P_Bullet");
    Pool::RecycleProjectile(first);
    Pool::RecycleProjectile(first);
    EXPECT_EQ(Pool::InstantiateProjectile("P_Bullet"), first);
    const auto second = Pool::InstantiateProjectile("P_Bullet");
    EXPECT_NE(second, first);

    Pool::RecycleProjectile(first);
    Pool::Close();
    RunFrames();
    EXPECT_FALSE(engine::World::Find("Bullet", engine::Include::Inactive));
    EXPECT_FALSE(first || second || Pool::InstantiateProjectile("P_Bullet"));
}

/// Trigger volumes and solid ones at one spot, each trigger touching each solid, in 95 bytes.
constexpr char kCrowdedVolumes[] =
    "children: [{repeat: 10000, sphere_volume: {trigger: true}}, {repeat: 10000, "
    "sphere_volume: {}}]\n";

class TheDoor : public ResourcePoolTest {
protected:
    /// As though the content host sent a bundle that holds `yaml` as the map `name`.
    void BuildMap(const std::string& name, const std::string& yaml) {
        const core::Bytes bundle = core::WriteArchive({{name + ".yaml", core::ToBytes(yaml)}});
        auto download = engine::HttpRequest::Completed({engine::HttpResponse::kOk, "", bundle});
        engine::Object& host = engine::Object::Create("Host");
        engine::World::KeepAcrossScenes(host);
        const auto build =
            host.Add<MapHost>().StartRoutine(CiMapBuilder::BuildFrom(download, name, name));
        for (int frame = 0; frame < 10 && build.IsRunning(); ++frame) RunFrames();
        EXPECT_FALSE(build.IsRunning());
    }

    static size_t LiveVolumes() { return engine::World::FindAll<engine::SphereCollider>().size(); }
};

TEST_F(TheDoor, AMapOrALobbyModelThatWouldPassTheFieldsBoundsIsNotMadeLive) {
    Pool::Open();
    // Made live, it took 3 s each frame of the battle and 828 MB.
    const auto hostile = CpuTimeOf([&] { BuildMap("crowded", kCrowdedVolumes); });
    EXPECT_EQ(CiMapBuilder::State, QD::LoaderState::Error);
    EXPECT_EQ(LiveVolumes(), 0u);
    EXPECT_LT(hostile, std::chrono::milliseconds(500));
    EXPECT_TRUE(
        log.Contains("[맵 로딩 실패] : crowded : the map would pass what the field may hold"));
    log.Clear();

    // The lobby's model of the same tree, which the lobby copied onto the shelf.
    const auto model = [] {
        const core::WorkBudget work("the bundle crowded.hd", engine::Bundle::kLoadWork);
        return engine::Template(core::Node::Parse(kCrowdedVolumes, "crowded.yaml"),
                                engine::BuiltIn(), "Crowded");
    }();
    Pool::Close();
    EXPECT_FALSE(Pool::Admitted(model, &Pool::Shelf()));
    EXPECT_TRUE(Pool::Shelf().Children().empty());
    EXPECT_TRUE(log.Contains("would pass what the field may hold"));
    log.Clear();

    // A map of a thousand of each, as many as 500 units a team of a model with a trigger hold,
    // and its main camera, which is the battle's own.
    Pool::Open();
    BuildMap("field",
             "children: [{tag: MainCamera, camera: {}}, {repeat: 1000, sphere_volume: {trigger: "
             "true}}, {repeat: 1000, sphere_volume: {}}]\n");
    EXPECT_EQ(CiMapBuilder::State, QD::LoaderState::Done);
    EXPECT_EQ(LiveVolumes(), 2'000u);
    EXPECT_EQ(Pool::Held().triggers, 1'000u);
    EXPECT_EQ(Pool::Held().cameras, 0u);
    Pool::Close();
}

TEST_F(TheDoor, WhatOutlivesEveryBattleAndAMapsOtherCamerasAreCounted) {
    // A camera that is not the main one, beside which the battle makes its own: every unit is
    // drawn twice.
    for (const char* camera : {"{camera: {}}", "{tag: MainCamera}, {camera: {}}"}) {
        Pool::Open();
        BuildMap("field", fmt::format("children: [{}]\n", camera));
        EXPECT_EQ(Pool::Held().cameras, 1u) << camera;
        Pool::Close();
    }

    // A pack of solid volumes kept across scenes, as the effect pack is, and then a map of
    // triggers: each pair was counted by neither, and 2,000 triggers beside 90,000 solids took
    // 1.6 s a frame.
    const auto pack = [] {
        const core::WorkBudget work("the bundle effectpack", engine::Bundle::kLoadWork);
        return engine::Template(
            core::Node::Parse("children: [{repeat: 10000, sphere_volume: {}}]\n", "pack.yaml"),
            engine::BuiltIn(), "Pack");
    }();
    ASSERT_TRUE(Pool::Kept(pack));
    Pool::Open();
    EXPECT_EQ(Pool::Held().solids, 10'000u);
    const auto refused = CpuTimeOf([&] {
        BuildMap("triggers", "children: [{repeat: 1000, sphere_volume: {trigger: true}}]\n");
    });
    EXPECT_EQ(CiMapBuilder::State, QD::LoaderState::Error);
    EXPECT_EQ(LiveVolumes(), 10'000u);
    EXPECT_LT(refused, std::chrono::milliseconds(500));
    log.Clear();
    // As many as the map may hold beside it.
    BuildMap("triggers", "children: [{repeat: 400, sphere_volume: {trigger: true}}]\n");
    EXPECT_EQ(CiMapBuilder::State, QD::LoaderState::Done);
    EXPECT_EQ(Pool::Held().ContactPairs(), 4'000'000u);
    Pool::Close();
    EXPECT_EQ(Pool::Held().solids, 10'000u);
}

TEST_F(TheDoor, AFrameAddsToWhatIsDrawnOutsideAMessageAsMuchAsAMessageMay) {
    Pool::Open();
    // A shot of 5,000 planes, as units copy it when their clips fire.
    engine::Footprint shot;
    shot.objects = 5'000;
    shot.drawing = Pool::kMostDrawingAMessage / 8 + 1;
    int made = 0;
    while (made < 20 && Pool::Admit(shot)) ++made;
    EXPECT_EQ(made, 7);
    log.Clear();
    // The next frame may add as much again, up to what the field may draw.
    RunFrames();
    EXPECT_TRUE(Pool::Admit(shot));
    {
        const Pool::Growth message;
        EXPECT_TRUE(Pool::Admit(shot)) << "a message counts what it adds on its own";
    }
    Pool::Close();
}

TEST_F(TheDoor, WhatReplacesTheFieldIsHeldByTheFieldsBoundsAlone) {
    Pool::Open();
    engine::Footprint shot;
    shot.objects = 5'000;
    shot.drawing = Pool::kMostDrawingAMessage / 8 + 1;
    {
        const Pool::Growth message;
        {
            const Pool::Replacing replacing;
            for (int made = 0; made < 10; ++made) EXPECT_TRUE(Pool::Admit(shot)) << made;
        }
        EXPECT_FALSE(Pool::Admit(shot)) << "what the message adds besides is held again";
    }
    log.Clear();
    RunFrames();
    {
        const Pool::Growth message;
        const Pool::Replacing replacing;
        while (Pool::Admit(shot)) {
        }
    }
    EXPECT_LE(Pool::Held().FrameWork(1), Pool::kMostUnitDrawing);
    EXPECT_GT(Pool::Held().FrameWork(1), Pool::kMostUnitDrawing - Pool::kMostDrawingAMessage / 4);
    log.Clear();
    Pool::Close();
}

}  // namespace
