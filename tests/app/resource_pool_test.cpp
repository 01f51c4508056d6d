#include "app/resources/resource_pool.h"

#include "app/game_manager.h"
#include "app/resources/card_builder.h"
#include "app/resources/data_loader.h"
#include "app/resources/map_builder.h"
#include "app/scenes/lobby_scene.h"
#include "battle_client/units/projectile.h"
#include "battle_fx/effect_pack.h"
#include "battle_fx/lobby_model.h"
#include "core/archive.h"
#include "core/build_info.h"
#include "core/text.h"
#include "data/client/card_records.h"
#include "data/client/container.h"
#include "data/client/table_loader.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/templates/schema.h"
#include "engine/templates/template.h"
#include "tests/app/shell_test_base.h"
#include "tests/engine/world_test_base.h"
#include "tests/interop/node_server.h"
#include "tests/support/cpu_time.h"
#include "tests/support/wait.h"

namespace {

namespace fs = std::filesystem;
using engine::Ref;
using Pool = CiResourcePool;

/// Keeps a map's build running across its change of scene.
struct MapHost : engine::Component {
    static void Describe(engine::Schema<MapHost>&) {}
};
REGISTER_COMPONENT(MapHost);

class ResourcePoolTest : public ShellTest {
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

/// A content host over HTTP/2, as the game's is, that serves the sample's packed bundles and those
/// that a test offers in their place, each listed with its hash and size as the hash table lists
/// them, so that the game fetches them through its download cache.
class ContentHost {
public:
    explicit ContentHost(const fs::path& files)
        : files_(files), host_("http2_server.js", {local_.certificate, local_.key, files_}) {
        setenv("SSL_CERT_FILE", local_.certificate.c_str(), 1);
        for (const auto& entry : fs::directory_iterator(kSample))
            Offer(entry.path().filename(), core::ReadFile(entry.path()).value());
        address_ = std::exchange(QD::CONST::ResourcePath, host_.Url("https://localhost"));
    }
    ~ContentHost() {
        QD::CONST::ResourcePath = address_;
        unsetenv("SSL_CERT_FILE");
        CiHashContainer::Clear();
        CiDataLoader::SetFileList({});
    }
    ContentHost(const ContentHost&) = delete;
    ContentHost& operator=(const ContentHost&) = delete;

    /// `bytes` as the file that the hash table lists as `listed`.
    void Offer(const std::string& listed, core::ByteSpan bytes) {
        ASSERT_TRUE(core::WriteFileAtomically(files_ / listed, bytes));
        const engine::ContentHash hash = engine::ContentHash::Of(bytes);
        CiDataLoader::ListFile(list_, listed, {hash, static_cast<int>(bytes.size())});
        CiDataLoader::SetFileList(list_);
        CiHashContainer::Add(listed, hash);
    }
    /// A bundle that holds `yaml` as the template `name`, for a load of that kind.
    void OfferTemplate(QD::ResourceExtType type, const std::string& name, const std::string& yaml) {
        const std::string lower = core::ToLower(name);
        Offer(QD::CONST::GetHashTableName(type, lower),
              core::WriteArchive({{lower + ".yaml", core::ToBytes(yaml)}}));
    }

private:
    static inline const fs::path kSample = core::BuildFolder() / "content/server/aos";

    const LocalCertificate local_;
    const fs::path files_;
    NodeServer host_;
    std::string address_;
    CiDataLoader::FileList list_;
};

constexpr int kMarine = 110001;

/// Every way by which downloaded content becomes live, each through the game's own loader of it,
/// against a content host: the maps, the lobby's model of a card, the effect pack that every
/// battle shares, and a battle's templates of a unit and of its projectile.
class TheDoor : public ResourcePoolTest {
public:
    using WorldTest::Build;
    using WorldTest::RunFrames;

    TheDoor() {
        engine::Instantiate("shell/game_manager");
        MeGM::DarkCurtain()->Off();
        // The tables stay loaded for the process.
        if (!CiContainer<DiCard>::Get(kMarine))
            Run(CiTableLoader::LoadPack(QD::CONST::TablePack, std::make_shared<std::string>()));
    }
    ~TheDoor() override {
        Pool::Close();
        Pool::Open();
    }

    /// Runs `routine` over frames until it has ended.
    void Run(engine::Routine routine) {
        engine::Object& host = engine::Object::Create("Host");
        engine::World::KeepAcrossScenes(host);
        const auto running = host.Add<MapHost>().StartRoutine(std::move(routine));
        EXPECT_TRUE(Eventually([&] {
            RunFrames();
            return !running.IsRunning();
        }));
        host.Destroy();
    }

    /// As though the content host held `yaml` as the map `name`, built as the game builds it.
    void BuildMap(const std::string& name, const std::string& yaml) {
        content.OfferTemplate(QD::ResourceExtType::None, name, yaml);
        Run(CiMapBuilder::Build(QD::ResourceExtType::None, name));
    }

    /// The volumes in the world, those on the pool's inactive shelf included.
    static size_t LiveVolumes() {
        return engine::World::FindAll<engine::SphereCollider>(engine::Include::Inactive).size();
    }

    static CiCardBuilder& Builder() { return *MeGM::CardBuilder(); }

    core::TemporaryFolder served;
    ContentHost content{served.Path()};
};

/// A way in, the bundle that it loads, and what it says of how the load ended.
struct Door {
    const char* name;
    QD::ResourceExtType type;
    /// The template's name, and what the sample holds around the volumes that a test adds.
    const char* bundle;
    std::string around;
    /// Loads the bundle as the game does, and says whether the copy was made.
    std::function<bool(TheDoor&)> open;

    friend void PrintTo(const Door& door, std::ostream* out) { *out << door.name; }
};

const ObjectId kCard = ObjectId::Parse("0123456789abcdef01234567");

/// Builds the marine's card for a battle: its unit's template and its projectile's.
void BuildCard(TheDoor& test) {
    Protocol::CPVPPacket::PCardInfo card;
    card.lCardIdx = kCard;
    card.nRefID = kMarine;
    test.Run(TheDoor::Builder().Build(card));
}

/// Shows the marine's card on the lobby's dais, once the lobby's map and scene stand.
bool ShowLobbyModel(TheDoor& test) {
    if (!SH_Main::Instance()) {
        MeGM::LoadMainScene(0);
        EXPECT_TRUE(Eventually([&] {
            test.RunFrames();
            return SH_Main::Instance() != nullptr;
        }));
    }
    auto card = std::make_shared<Protocol::CGamePacket::CInvenCardInfo>();
    card->nRefID = kMarine;
    EXPECT_EQ(TheDoor::Builder().BuildHD(card), CiCardBuilder::kAccepted);
    EXPECT_TRUE(Eventually([&] {
        test.RunFrames();
        return TheDoor::Builder().BuildHD(card) != CiCardBuilder::kBusy;
    }));
    return SH_Main::Instance()->CurrentUnitHD != nullptr;
}

/// Each with the sample's own bundle, and then one that it would take as its own.
const Door kDoors[] = {
    {"BattleMap", QD::ResourceExtType::None, "stage_01", "name: Stage_01\n",
     [](TheDoor& test) {
         Pool::Open();
         test.Run(CiMapBuilder::Build(QD::ResourceExtType::None, "stage_01"));
         return CiMapBuilder::State == QD::LoaderState::Done;
     }},
    {"LobbyMap", QD::ResourceExtType::None, "lobby", "name: Lobby\n",
     [](TheDoor& test) {
         Pool::Close();
         test.Run(CiMapBuilder::Build(QD::ResourceExtType::None, QD::CONST::LobbyScene));
         return CiMapBuilder::State == QD::LoaderState::Done;
     }},
    {"LobbyModel", QD::ResourceExtType::HD, "u_marine",
     "name: U_Marine\nuse: models/lobby_unit\nwith: {model: marine}\n", ShowLobbyModel},
    {"EffectPack", QD::ResourceExtType::None, "effectpack", "name: EffectPack\nDiEffectPack: {}\n",
     [](TheDoor& test) {
         test.Run(MeGM::LoadEffectPack());
         return DiEffectPack::GetInstance() != nullptr;
     }},
    {"UnitTemplate", QD::ResourceExtType::SD, "u_marine",
     "name: U_Marine\nuse: models/battle_unit\nwith: {model: marine, size: 1.35, radius: 0.7, "
     "speed: 3.6, aim: RotateBodyAndGunDir}\n",
     [](TheDoor& test) {
         Pool::Open();
         BuildCard(test);
         return Pool::GetUnit(kCard) != nullptr;
     }},
    {"ProjectileTemplate", QD::ResourceExtType::SD, "p_bullet",
     "name: P_Bullet\nuse: effects/projectiles/shot\n",
     [](TheDoor& test) {
         Pool::Open();
         BuildCard(test);
         return Pool::GetProjectile("P_Bullet") != nullptr;
     }},
};

class TheDoors : public TheDoor, public testing::WithParamInterface<Door> {};

TEST_P(TheDoors, EachWayInRefusesWhatThePoolsBoundsWouldNotHoldAndTakesTheSamples) {
    const Door& door = GetParam();
    // The sample's own, counted among what is held.
    const engine::Footprint before = Pool::Held();
    EXPECT_TRUE(door.open(*this));
    EXPECT_GT(Pool::Held().objects, before.objects);
    EXPECT_TRUE(log.Errors().empty());
    Pool::Close();
    if (SH_Main::Instance()) SH_Main::Clear_Model();
    Pool::ClearUnitHDContainer();
    if (const auto pack = DiEffectPack::GetInstance()) pack->object().Destroy();
    RunFrames();

    // Made live, 10,000 trigger volumes at one spot with 10,000 solid ones took 3 s each frame of
    // the battle and 828 MB.
    content.OfferTemplate(door.type, door.bundle, door.around + kCrowdedVolumes);
    const auto refused = CpuTimeOf([&] { EXPECT_FALSE(door.open(*this)); });
    EXPECT_LT(LiveVolumes(), 10'000u);
    EXPECT_LE(Pool::Held().ContactPairs(), Pool::kMostContactPairs);
    EXPECT_LT(refused, std::chrono::milliseconds(500));
    EXPECT_TRUE(log.Contains("would pass what the field may hold"));
    log.Clear();
    std::printf("%s: refused in %.3f s\n", door.name, refused.count() / 1e9);
}

INSTANTIATE_TEST_SUITE_P(EveryWayIn, TheDoors, testing::ValuesIn(kDoors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TheDoor, AMapIsCountedWithTheCamerasThatDrawTheFieldAgain) {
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

    // A camera that is not the main one, beside which the battle makes its own: every unit is
    // drawn twice.
    for (const char* camera : {"{camera: {}}", "{tag: MainCamera}, {camera: {}}"}) {
        Pool::Open();
        BuildMap("field", fmt::format("children: [{}]\n", camera));
        EXPECT_EQ(Pool::Held().cameras, 1u) << camera;
        Pool::Close();
    }
}

TEST_F(TheDoor, TheEffectPackStaysCountedInEveryBattleAfterIt) {
    // A pack of solid volumes, and then a map of triggers: each pair was counted by neither, and
    // 2,000 triggers beside 90,000 solids took 1.6 s a frame.
    content.OfferTemplate(QD::ResourceExtType::None, "effectpack",
                          "name: EffectPack\nDiEffectPack: {}\nchildren: [{repeat: 10000, "
                          "sphere_volume: {}}]\n");
    Run(MeGM::LoadEffectPack());
    ASSERT_TRUE(DiEffectPack::GetInstance());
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

/// How much of the field's bounds a copy that holds `holds` takes, of the bound that it takes most
/// of.
double ShareOfTheBounds(const engine::Footprint& holds) {
    return std::max(
        {double(holds.objects) / Pool::kMostObjects,
         double(holds.FrameWork()) / Pool::kMostUnitDrawing, double(holds.bones) / Pool::kMostBones,
         double(holds.animation) / Pool::kMostAnimationSteps,
         double(holds.bytes) / Pool::kMostBytes, double(holds.running) / Pool::kMostRunning});
}

TEST_F(TheDoor, BrowsingTheLobbysModelsForAsLongAsAPlayerLikesIsNeverRefused) {
    // The sample's heaviest lobby model, of all it ships.
    std::shared_ptr<engine::Template> heaviest;
    for (const auto& entry : fs::directory_iterator(core::BuildFolder() / "content/server/aos")) {
        if (entry.path().extension() != ".hd") continue;
        CiDataLoader::Load(entry.path(), entry.path().stem());
        const auto model = CiDataLoader::CurrentObject();
        ASSERT_TRUE(model) << entry.path();
        if (!heaviest || ShareOfTheBounds(model->Holds()) > ShareOfTheBounds(heaviest->Holds()))
            heaviest = model;
    }
    CiDataLoader::Dispose();
    ASSERT_TRUE(heaviest);
    // Counted and never taken off, it was refused after some 1,371 builds in one stay in the lobby.
    const int builds = 2 * static_cast<int>(1 / ShareOfTheBounds(heaviest->Holds()));
    std::printf("%s takes %.5f of a bound: %d builds\n", heaviest->Root().name.c_str(),
                ShareOfTheBounds(heaviest->Holds()), builds);

    Pool::Close();
    BuildMap("lobby", "children: [{tag: MainCamera, camera: {}}]\n");
    const engine::Footprint lobby = Pool::Held();
    // Past the cache's limit, so that a model idle for five minutes is evicted at each check.
    FillTo(120);
    const auto spent = CpuTimeOf([&] {
        for (int build = 0; build < builds; ++build) {
            // Two cards in turn, each built again once it has been evicted.
            const int card = 1 + build % 2;
            ASSERT_FALSE(Pool::IsAssigned(card)) << build;
            Pool::AssignUnitHD(card);
            ASSERT_TRUE(Pool::AdmitUnitHD(card, *heaviest)) << "build " << build;
            CheckAfter(301);
        }
    });
    std::printf("%d builds took %.2f s\n", builds, spent.count() / 1e9);
    EXPECT_LE(Pool::Held().objects, lobby.objects + 2 * heaviest->Holds().objects);

    // A model that replaces its card's, and those that the cache drops when it is cleared, leave
    // the count too.
    Pool::ReassignUnitHD(1);
    Pool::AssignUnitHD(1);
    ASSERT_TRUE(Pool::AdmitUnitHD(1, *heaviest));
    Pool::SetUnitHD(1, engine::Object::Create("Model", &Pool::Shelf()).Add<DiSetUnitHD>());
    Pool::ClearUnitHDContainer();
    EXPECT_EQ(Pool::Held().objects, lobby.objects);

    // One stored before a battle is left out of the battle's count, counted again in the lobby
    // after it, for as long as the cache keeps it, and taken off once only.
    Pool::AssignUnitHD(1);
    ASSERT_TRUE(Pool::AdmitUnitHD(1, *heaviest));
    Pool::Open();
    EXPECT_EQ(Pool::Held().objects, 0u);
    Pool::Close();
    BuildMap("lobby", "children: [{tag: MainCamera, camera: {}}]\n");
    EXPECT_EQ(Pool::Held().objects, lobby.objects + heaviest->Holds().objects);
    Pool::Open();
    Pool::Close();
    BuildMap("lobby", "children: [{tag: MainCamera, camera: {}}]\n");
    EXPECT_EQ(Pool::Held().objects, lobby.objects + heaviest->Holds().objects);
    Pool::RemoveUnitHD(1);
    EXPECT_EQ(Pool::Held().objects, lobby.objects);
    Pool::Open();
    Pool::Close();
    EXPECT_EQ(Pool::Held().objects, 0u);
}

/// Half the contacts that the field may test, and more, in one model or map.
constexpr char kHalfTheContacts[] =
    "children: [{repeat: 1600, sphere_volume: {trigger: true}}, {repeat: 1600, "
    "sphere_volume: {}}]\n";

/// The lobby roots in the world.
size_t LiveLobbies() { return engine::World::FindAll<SH_Main>(engine::Include::Inactive).size(); }

TEST_F(TheDoor, TheLobbysModelOnShowIsCountedBesideTheCachesCopyUntilItGoes) {
    Pool::Close();
    ASSERT_TRUE(ShowLobbyModel(*this));
    const engine::Footprint marine =
        engine::Footprint::Of(SH_Main::Instance()->CurrentUnitHD->object());
    const engine::Footprint shown = Pool::Held();
    SH_Main::Clear_Model();
    const engine::Footprint stored = Pool::Held();
    // The copy on show was live and not counted: only the cache's own was.
    EXPECT_EQ(shown.objects, stored.objects + marine.objects);

    // Shown again and again, as a player browses, it is counted once.
    const Ref<DiSetUnitHD> model = Pool::GetUnitHD(kMarine);
    ASSERT_TRUE(model);
    const auto browsed = CpuTimeOf([&] {
        for (int show = 0; show < 500; ++show) SH_Main::Set_Model(kMarine, *model);
    });
    EXPECT_TRUE(SH_Main::Instance()->CurrentUnitHD);
    EXPECT_EQ(Pool::Held().objects, shown.objects);
    EXPECT_LT(browsed, std::chrono::seconds(1));
    std::printf("500 shows of the marine took %.3f s\n", browsed.count() / 1e9);
    // It leaves the count with the lobby that shows it.
    const Ref<SH_Main> shown_in = SH_Main::Instance();
    MeGM::LoadMainScene(0);
    EXPECT_TRUE(Eventually([&] {
        RunFrames();
        return !shown_in && SH_Main::Instance();
    }));
    EXPECT_EQ(Pool::Held().objects, stored.objects);
    SH_Main::Clear_Model();
    Pool::ClearUnitHDContainer();
    RunFrames();

    // A model that takes more than half of what the field may test for contacts is stored, but a
    // second copy of it on show would pass the bound: 3,200 volumes were live beside the cache's,
    // and 10.2 M contacts when 5 M are allowed.
    content.OfferTemplate(QD::ResourceExtType::HD, "u_marine",
                          std::string("name: U_Marine\nuse: models/lobby_unit\nwith: {model: "
                                      "marine}\n") +
                              kHalfTheContacts);
    EXPECT_FALSE(ShowLobbyModel(*this));
    EXPECT_EQ(LiveVolumes(), 3'200u);
    EXPECT_LE(Pool::Held().ContactPairs(), Pool::kMostContactPairs);
    EXPECT_TRUE(log.Contains("would pass what the field may hold"));
    log.Clear();
}

TEST_F(TheDoor, TheLobbyLoadedAgainAndAgainHoldsOneLobby) {
    Pool::Close();
    const engine::Footprint before = Pool::Held();
    // The lobby loaded `times` over in one frame, as the login's answer loads it, and then the
    // frames until the lobby stands, and as many again.
    const auto load = [&](int times) {
        const Ref<SH_Main> last = SH_Main::Instance();
        for (int sent = 0; sent < times; ++sent) MeGM::LoadMainScene(0.3f);
        int frames = 0;
        EXPECT_TRUE(Eventually([&] {
            RunFrames();
            ++frames;
            return !last && SH_Main::Instance();
        }));
        RunFrames(frames);
    };
    // The sample's lobby, to which a player comes back as often as they like.
    load(1);
    const engine::Footprint lobby = Pool::Held();
    EXPECT_GT(lobby.objects, before.objects);
    const auto spent = CpuTimeOf([&] {
        for (int stay = 0; stay < 10; ++stay) load(1);
    });
    EXPECT_EQ(Pool::Held().objects, lobby.objects);
    EXPECT_EQ(LiveLobbies(), 1u);
    std::printf("10 more loads of the lobby took %.2f s\n", spent.count() / 1e9);

    // A lobby map of 1,200 triggers and 1,200 solids, 1.44 M of the 5 M contacts that the field may
    // test, loaded again: each load added to the count, and the second was refused.
    content.OfferTemplate(QD::ResourceExtType::None, "lobby",
                          std::string("name: Lobby\nchildren: [{tag: MainCamera, camera: {}}, "
                                      "{repeat: 1200, sphere_volume: {trigger: true}}, {repeat: "
                                      "1200, sphere_volume: {}}]\n"));
    for (int stay = 0; stay < 5; ++stay) {
        load(1);
        EXPECT_EQ(LiveVolumes(), 2'400u) << stay;
        EXPECT_EQ(Pool::Held().ContactPairs(), 1'440'000u) << stay;
    }
    // A server that sends the login's answer again and again at once.
    load(20);
    EXPECT_EQ(LiveLobbies(), 1u);
    EXPECT_EQ(LiveVolumes(), 2'400u);
    EXPECT_EQ(Pool::Held().ContactPairs(), 1'440'000u);
    EXPECT_FALSE(log.Contains("would pass what the field may hold"));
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

TEST_F(TheDoor, AFrameMakesOutsideAMessageOnlyWhatItsTimeAffords) {
    Pool::Open();
    // An effect of 20,000 objects that draws nothing, as clips play it: 27 copies in one frame
    // took 0.83 s.
    engine::Footprint effect;
    effect.objects = 20'000;
    const uint64_t copying = engine::Template::CopyWork(effect);
    int made = 0;
    while (made < 100 && Pool::Admit(effect)) ++made;
    EXPECT_EQ(made, Pool::kMostCopyingAFrame / copying);
    EXPECT_TRUE(log.Contains("would pass what the field may hold"));
    log.Clear();
    RunFrames();
    EXPECT_TRUE(Pool::Admit(effect)) << "the next frame makes as many again";
    {
        // A message's copies are paid for by its own budget.
        const Pool::Growth message;
        for (int copy = 0; copy < made + 1; ++copy) EXPECT_TRUE(Pool::Admit(effect)) << copy;
    }
    // One that no frame could make is never made, however wide its count.
    engine::Footprint far = effect;
    far.copying = UINT64_MAX / 2;
    RunFrames();
    EXPECT_FALSE(Pool::Admit(far));
    log.Clear();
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
