// The kinds of component that downloaded content may name, taken from the registry itself, so that
// a kind registered later is held to the same rules the day it is added.
#include <fmt/format.h>

#include "app/resources/data_loader.h"
#include "app/resources/resource_pool.h"
#include "connection/message_work.h"
#include "core/archive.h"
#include "core/files.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/templates/registered_components.h"
#include "engine/templates/template.h"
#include "engine/window.h"
#include "tests/app/shell_test_base.h"
#include "tests/support/cpu_time.h"
#include "tests/support/honest_korean.h"
#include "tests/support/hostile_input.h"

namespace {

/// The sample marine's unit model, with more children, as a bundle would bring it.
std::shared_ptr<engine::Template> MarineWith(const std::string& children) {
    core::ArchiveFiles files;
    files["u_marine.yaml"] = core::ToBytes(
        "name: U_Marine\nuse: models/battle_unit\nwith: {model: marine, size: 1.35, radius: 0.7, "
        "speed: 3.6, aim: RotateBodyAndGunDir}\nchildren: " +
        children + "\n");
    engine::Bundle bundle(std::move(files));
    const core::WorkBudget work("the bundle u_marine.sd", engine::Bundle::kLoadWork);
    return bundle.Load<engine::Template>("u_marine");
}

/// As many units as a message of new units makes at a time, which is more than a battle sends.
constexpr int kUnits = 100;

class ContentKinds : public ShellTest {
protected:
    struct Spent {
        std::chrono::nanoseconds message{}, slowest_frame{}, left{};
        int units = 0;
        /// Objects of the units that the next scene found still there.
        int kept = 0;
        int64_t memory = 0;
    };

    /// `messages` messages that each make a hundred units of the model, each copy admitted and
    /// charged as the battle's are, then frames run and drawn over them, and the field cleared and
    /// the next scene loaded, as at a battle's end.
    Spent Battle(const engine::Template& model, int messages = 1) {
        Spent spent;
        std::vector<engine::Ref<engine::Object>> units;
        const int64_t memory = PeakMemory();
        CiResourcePool::Open();
        engine::Object& eye = engine::Object::Create("Camera");
        eye.Add<engine::Camera>();
        eye.SetLocalPosition({0, 20, -60});
        const engine::Object* original = CiResourcePool::CopyModel(model);
        for (int message = 0; original && message < messages; ++message) {
            spent.message = std::max(
                spent.message, CpuTimeOf([&] {
                    try {
                        const core::WorkBudget work("the message that makes the units",
                                                    MessageWork::kBattleMessage);
                        const CiResourcePool::Growth growth;
                        const engine::Footprint holds = engine::Footprint::Of(*original);
                        for (int unit = 0; unit < kUnits && CiResourcePool::Admit(holds); ++unit) {
                            engine::Template::ChargeCopy(holds);
                            engine::Object& copy = original->Clone(nullptr);
                            copy.SetLocalPosition(
                                engine::Vec3(unit % 2 ? 0.0f : unit * 1.5f, 0, 0));
                            units.emplace_back(&copy);
                            ++spent.units;
                        }
                    } catch (const core::Error&) {
                    }
                }));
        }
        for (int frame = 0; frame < 3; ++frame) {
            spent.slowest_frame = std::max(spent.slowest_frame, CpuTimeOf([&] {
                                               RunFrames();
                                               (void)window.Capture();
                                           }));
        }
        spent.left = CpuTimeOf([&] {
            CiResourcePool::Close();
            (void)engine::World::LoadScene("Next", next_scene_, engine::SceneMode::Alone);
            RunFrames();
        });
        spent.kept = static_cast<int>(
            std::ranges::count_if(units, [](const auto& unit) { return unit.get() != nullptr; }));
        engine::World::Reset();
        spent.memory = PeakMemory() - memory;
        return spent;
    }

    static void ExpectAffordable(const Spent& spent, const std::string& what) {
        EXPECT_EQ(spent.kept, 0) << what << " outlived the scene";
        EXPECT_LT(spent.message, std::chrono::seconds(2)) << what;
        EXPECT_LT(spent.slowest_frame, std::chrono::seconds(1)) << what;
        EXPECT_LT(spent.left, std::chrono::seconds(2)) << what;
        EXPECT_LT(spent.memory, int64_t{300} << 20) << what;
    }

    /// The pool's line for copies that the field cannot hold is the only error.
    void ExpectOnlyRefusals() {
        EXPECT_THAT(log.Errors(),
                    testing::Each(testing::HasSubstr("would pass what the field may hold")));
        log.Clear();
    }

    engine::Window window{{.size = {180, 320}, .offscreen = true, .smooth_captures = false}};
    const std::shared_ptr<const engine::Template> next_scene_ = [] {
        const core::WorkBudget work("the scene Next", engine::Template::kLoadWork);
        return std::make_shared<engine::Template>(core::Node::Parse("name: Next\n", "next.yaml"),
                                                  engine::BuiltIn(), "Next");
    }();
};

TEST_F(ContentKinds, AUnitModelThatNamesAKindOfTheGamesOwnIsRefusedWithItsLineAndKind) {
    std::vector<std::string> refused;
    for (const engine::ComponentType* type : engine::RegisteredComponents()) {
        if (type->NameableByContent()) continue;
        refused.push_back(type->name);
        const int objects = engine::World::ObjectCount();
        EXPECT_THAT([&] { MarineWith(fmt::format("[{{name: k, {}: {{}}}}]", type->name)); },
                    testing::ThrowsMessage<core::ParseError>(testing::HasSubstr(fmt::format(
                        "u_marine.yaml:4: a downloaded template may not name the component {}",
                        type->name))));
        EXPECT_EQ(engine::World::ObjectCount(), objects) << type->name;
    }
    // The unit, whose stats nothing would fill; the scene that restarts the game; its manager.
    EXPECT_THAT(refused, testing::IsSupersetOf({"BiUnit", "SH_Restart", "MeGM", "BiProjectile"}));
}

TEST_F(ContentKinds, TheGamesLoaderRefusesTheUnitAndTheRestartSceneEvenByReference) {
    const struct {
        std::string children, refused;
    } cases[] = {
        {"[{name: u, BiUnit: {}}]", "BiUnit"},
        {"[{name: r, SH_Restart: {}}]", "SH_Restart"},
        {"[{name: e, animator: {controller: {states: {Idle: {length: 1, loop: true, events: [[0, "
         "Tick, \"@scenes/Restart\"]]}}}}}]",
         "SH_Restart"},
    };
    for (const auto& [children, refused] : cases) {
        const core::Bytes file = core::WriteArchive(
            {{"u_marine.yaml",
              core::ToBytes("name: U_Marine\nuse: models/battle_unit\nwith: {model: marine, size: "
                            "1.35, radius: 0.7, speed: 3.6, aim: RotateBodyAndGunDir}\nchildren: " +
                            children + "\n")}});
        ASSERT_TRUE(core::WriteFileAtomically(home.Path() / "bundle", file));
        const int objects = engine::World::ObjectCount();
        CiDataLoader::Load(home.Path() / "bundle", "U_Marine");
        EXPECT_EQ(CiDataLoader::State, QD::LoaderState::Error) << children;
        EXPECT_FALSE(CiDataLoader::CurrentObject()) << children;
        EXPECT_EQ(engine::World::ObjectCount(), objects) << children;
        EXPECT_THAT(log.Errors(),
                    testing::Contains(testing::HasSubstr("may not name the component " + refused)));
        log.Clear();
    }
}

TEST_F(ContentKinds, EveryKindThatContentMayNameCostsAMessageAndItsFramesWhatTheyAfford) {
    int built = 0, kinds = 0;
    for (const engine::ComponentType* type : engine::RegisteredComponents()) {
        if (!type->NameableByContent()) continue;
        ++kinds;
        // A hundred of the kind on one object, and a hundred objects of one each.
        const std::string children = fmt::format(
            "[{{name: a, {0}: {{}}, {0}#2: {{}}}}, {{name: b, repeat: 100, {0}: {{}}}}]",
            type->name);
        std::shared_ptr<engine::Template> model;
        try {
            model = MarineWith(children);
        } catch (const core::Error&) {
            // A kind that needs a field that the test cannot guess: it is refused, as a misspelt
            // one.
            continue;
        }
        ++built;
        ExpectAffordable(Battle(*model), type->name);
        ExpectOnlyRefusals();
    }
    // Most kinds are built bare.
    EXPECT_GT(built, kinds / 2);
}

TEST_F(ContentKinds, LongNamesAndTextsAreCopiedOnlyAsFarAsTheirBytesAndTheirDrawingAfford) {
    KoreanWriter korean;
    std::string names;
    for (int object = 0; object < 90; ++object)
        names += fmt::format("{}{{name: \"{}\"}}", object ? ", " : "", korean.Name());
    const struct {
        const char* what;
        std::string children;
        bool honest;
    } cases[] = {
        {"names of 7.8 MB", "[{name: " + std::string(7'800'000, 'n') + ", repeat: 2}]", false},
        {"a label of a million characters",
         "[{name: t, panel: {}, label: {text: \"" + korean.Text(1'000'000) + "\"}}]", false},
        // A realistic model's objects, named in Korean, and a plate with a line of text.
        {"honest names", "[" + names + "]", true},
        {"an honest label", "[{name: t, panel: {}, label: {text: \"" + korean.Text(50) + "\"}}]",
         true},
        // An input shows its placeholder in its label as it is enabled, in the message or in any
        // frame after it: 26 units of one that a clip enabled took 11 s a frame and 9 GB.
        {"an input's placeholder of a million characters",
         "[{name: t, panel: {}, label: {}, input: {placeholder: \"" + korean.Text(1'000'000) +
             "\"}}]",
         false},
        {"an input shown in a frame with a placeholder of a million characters",
         "[{name: a, animator: {controller: {states: {Idle: {length: 1, tracks: {h: {active: "
         "1}}}}}}, children: [{name: h, active: false, panel: {}, label: {}, input: "
         "{placeholder: \"" +
             korean.Text(1'000'000) + "\"}}]}]",
         false},
        // Each frame applies every curve of the list: 31 units of 20,000 were admitted as 16
        // units of work a frame each.
        {"a curve animation of 20,000 curves",
         "[{name: c, FX_CurveAnimation: {curveInfoList: [" +
             [] {
                 std::string list;
                 for (int curve = 0; curve < 20'000; ++curve) list += curve ? ", {}" : "{}";
                 return list;
             }() +
             "]}}]",
         false},
    };
    for (const auto& [what, children, honest] : cases) {
        constexpr int kMessages = 3;
        const Spent spent = Battle(*MarineWith(children), kMessages);
        ExpectAffordable(spent, what);
        if (honest) {
            EXPECT_EQ(spent.units, kMessages * kUnits) << what;
        } else {
            EXPECT_LT(spent.units, 20) << what;
        }
        ExpectOnlyRefusals();
    }
}

}  // namespace
