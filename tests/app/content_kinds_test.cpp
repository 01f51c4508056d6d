// The kinds of component that downloaded content may name, taken from the registry itself, so that
// a kind registered later is held to the same rules the day it is added.
#include <fmt/format.h>

#include <iostream>
#include <ranges>

#include "app/resources/data_loader.h"
#include "app/resources/resource_pool.h"
#include "battle_fx/effect_player.h"
#include "battle_fx/unit_display.h"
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
#include "tests/support/heaviest_fields.h"
#include "tests/support/honest_korean.h"
#include "tests/support/hostile_input.h"

namespace {

using namespace std::chrono_literals;

/// The sample marine's unit model, with more children and `more` lines, as a bundle would bring it
/// with its other `files`.
std::shared_ptr<engine::Template> MarineWith(const std::string& children,
                                             core::ArchiveFiles files = {},
                                             const std::string& more = "") {
    files["u_marine.yaml"] = core::ToBytes(
        "name: U_Marine\nuse: models/battle_unit\nwith: {model: marine, size: 1.35, radius: 0.7, "
        "speed: 3.6, aim: RotateBodyAndGunDir}\nchildren: " +
        children + "\n" + more);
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
        /// The copies of effects made as the units played them.
        int effects = 0;
        /// What the message that made the units was charged.
        uint64_t charged = 0;
        int64_t memory = 0;
    };

    /// `messages` messages that each make a hundred units of the model, each copy admitted and
    /// charged as the battle's are, then frames run and drawn over them, and the field cleared and
    /// the next scene loaded, as at a battle's end.
    Spent Battle(const engine::Template& model, int messages = 1,
                 const std::function<void(engine::Object&)>& placed = {}) {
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
                    const core::WorkBudget work("the message that makes the units",
                                                MessageWork::kBattleMessage);
                    try {
                        const CiResourcePool::Growth growth;
                        const engine::Footprint holds = engine::Footprint::Of(*original);
                        for (int unit = 0; unit < kUnits && CiResourcePool::Admit(holds); ++unit) {
                            engine::Template::ChargeCopy(holds);
                            engine::Object& copy = original->Clone(nullptr);
                            copy.SetLocalPosition(
                                engine::Vec3(unit % 2 ? 0.0f : unit * 1.5f, 0, 0));
                            units.emplace_back(&copy);
                            if (placed) placed(copy);
                            ++spent.units;
                        }
                    } catch (const core::Error&) {
                    }
                    spent.charged = std::max(spent.charged, work.Spent());
                }));
        }
        for (int frame = 0; frame < 3; ++frame) {
            spent.slowest_frame = std::max(spent.slowest_frame, CpuTimeOf([&] {
                                               RunFrames();
                                               (void)window.Capture();
                                           }));
        }
        spent.effects = core::Count(engine::World::FindAll<FN_Player>(engine::Include::Inactive));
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

    /// A battle of units whose clip plays, at each of its loops, an effect that holds `children`,
    /// and that ends in the frame it begins: a copy of it is played again in the next frame.
    Spent PlayedInEveryFrame(const std::string& children) {
        core::ArchiveFiles files;
        files["fx.yaml"] =
            core::ToBytes("name: fx\nFN_Player: {LifeTime: 0}\nchildren: " + children + "\n");
        const auto model = MarineWith("[]", std::move(files),
                                      "animator: {controller: {states: {Idle: {length: 0.02, "
                                      "loop: true, events: [[0, PlayEffect, \"@fx\"]]}}}}\n");
        // Only the player's own units, and those it sees, show their effects.
        const Spent spent =
            Battle(*model, 1, [](engine::Object& unit) { unit.Get<DiSetUnit>()->IsMyTeam = true; });
        FN_Player::Cleanup();
        return spent;
    }

    /// Fields start at a sixteenth of the bytes that the field may hold, and are halved until the
    /// model loads within its budget and the field takes a copy of it: the heaviest that the bounds
    /// let through, some sixteen copies of it at the most.
    static constexpr size_t kHeaviest = CiResourcePool::kMostBytes / 16, kHonest = 1 << 10;

    struct Heaviest {
        std::string kind;
        bool in_effect = false;
        size_t bytes = 0;
        int copies = 0;
        Spent spent;

        std::string Figures() const {
            return fmt::format(
                "{}{} of {} KiB and {} honest: {} units, {} effects, the message {} ms, the "
                "slowest frame {} ms, clearing {} ms, {} MB, charged {} Ki: {:.1f} ns a unit",
                kind, in_effect ? " in an effect" : "", bytes >> 10, copies, spent.units,
                spent.effects, spent.message / 1ms, spent.slowest_frame / 1ms, spent.left / 1ms,
                spent.memory >> 20, spent.charged >> 10,
                static_cast<double>(spent.message.count()) / std::max<uint64_t>(spent.charged, 1));
        }
    };

    /// The kind at its heaviest, beside `copies` objects of it with honest fields, fewer for a kind
    /// of which a model may hold only a few, as cameras, which each draw every unit again; held by
    /// the unit's model, or by an effect that every unit's clip plays in every frame, where what
    /// acts only as an effect plays does its work. `choices` come first in its fields.
    Heaviest AtItsHeaviest(const engine::ComponentType& type, bool in_effect,
                           size_t bytes = kHeaviest, int copies = kUnits,
                           const std::string& choices = "") {
        const std::string what = type.name + (in_effect ? " in an effect" : "");
        for (;;) {
            std::optional<Spent> spent;
            std::string refused;
            try {
                const std::string children =
                    core::Replace(HeaviestFields::Children(type, bytes, copies), type.name + ": {",
                                  type.name + ": {" + choices);
                spent = in_effect ? PlayedInEveryFrame(children) : Battle(*MarineWith(children));
                ExpectAffordable(*spent, what);
                ExpectOnlyRefusals();
            } catch (const core::Error& error) {
                refused = error.what();
            }
            if (spent && (in_effect ? spent->effects : spent->units) > 0)
                return {type.name, in_effect, bytes, copies, *spent};
            if (bytes / 2 >= kHonest) {
                bytes /= 2;
            } else if (copies > 0) {
                copies /= 2;
            } else {
                ADD_FAILURE() << what << " is never made: " << refused;
                return {type.name, in_effect, bytes, copies, {}};
            }
        }
    }

    static void ExpectAffordable(const Spent& spent, const std::string& what) {
        EXPECT_EQ(spent.kept, 0) << what << " outlived the scene";
        EXPECT_LT(spent.message, std::chrono::seconds(2)) << what;
        // What a copy costs is what its kinds state: a message whose copies spend its whole budget
        // at the pace of these takes under 2 s as well.
        EXPECT_LT(spent.message, 50ms + spent.charged * (std::chrono::nanoseconds(2s) /
                                                         MessageWork::kBattleMessage))
            << what;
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

TEST_F(ContentKinds, EveryKindThatContentMayNameCostsAtItsHeaviestWhatItsMessageAndFramesAfford) {
    std::vector<Heaviest> figures;
    for (const engine::ComponentType* type : engine::RegisteredComponents()) {
        if (!type->NameableByContent()) continue;
        const Heaviest held = AtItsHeaviest(*type, false);
        figures.push_back(held);
        // An effect's copy holds what a unit's does: it starts where the unit's left off.
        figures.push_back(AtItsHeaviest(*type, true, held.bytes, held.copies));
    }
    std::ranges::sort(figures, std::greater{}, [](const Heaviest& kind) {
        return std::max({kind.spent.message, kind.spent.slowest_frame, kind.spent.left});
    });
    for (const Heaviest& kind : figures | std::views::take(8)) std::cout << kind.Figures() << "\n";
}

TEST_F(ContentKinds, AnEffectsEventWalksItsListsAtEachPlayAsFarAsTheFieldHoldsThem) {
    // The event shows what its lists name as its effect begins, having hidden them as it was
    // armed: two walks of every list at each play, which the clips of a hundred units ask for in
    // every frame. Its lists hold some 16 bytes an entry, so the field holds four million.
    const Heaviest walked = AtItsHeaviest(*engine::ComponentType::Find("FN_Event"), true, kHeaviest,
                                          0, "EventIs: OnActive, ActionIs: Active, ");
    std::cout << walked.Figures() << "\n";
    EXPECT_GT(walked.spent.effects, 10);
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
