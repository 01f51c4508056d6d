// Every kind that content may name costs, in a frame, as it is switched on and as it starts, what
// the footprint charges for it, however deep it sits and however much it holds.
#include "engine/objects/footprint.h"
#include "engine/templates/registered_components.h"
#include "tests/app/shell_test_base.h"
#include "tests/support/cpu_time.h"

namespace {

using engine::Object;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

/// The deepest tree that a bundle's templates make: a file nests some 50 objects (100 levels of
/// YAML), and templates include each other 32 deep.
constexpr int kDeepest = 1600;
/// A work unit of the budgets and bounds is some 6 ns.
constexpr nanoseconds kAUnit{6};

class ContentDepth : public ShellTest {
protected:
    struct Costs {
        nanoseconds first{}, frame{}, enable{};
        engine::Footprint footprint;
    };

    /// A chain `kDeepest` high, one component of the kind at each level (none for null), through
    /// its first frame, a frame, and a frame in which it is switched back on; nothing for a kind
    /// that closes its object at once.
    std::optional<Costs> MeasureChain(const engine::ComponentType* type) {
        const engine::Ref<Object> root = Object::Create("chain");
        Object* at = root.get();
        for (int level = 0; level < kDeepest; ++level) {
            at = &Object::Create("level", at);
            if (type) at->Add(type->create());
        }
        Costs costs;
        costs.first = CpuTimeOf([&] { RunFrames(); });
        if (!root || (type && root->ChildCount() == 0)) return std::nullopt;
        costs.frame = CpuTimeOf([&] { RunFrames(); });
        root->SetActive(false);
        RunFrames();
        costs.enable = CpuTimeOf([&] {
            root->SetActive(true);
            RunFrames();
        });
        costs.footprint = engine::Footprint::Of(*root);
        root->Destroy();
        RunFrames();
        return costs;
    }

    /// Whether the kind costs no more than a few times what it states, besides what the same
    /// chain of bare objects costs; false for a kind that, made bare, lacks what its template
    /// gives it and says so, or closes at once.
    bool ExpectCostsWhatItStates(const engine::ComponentType& type, const Costs& bare) {
        log.Clear();
        const std::optional<Costs> measured = MeasureChain(&type);
        if (!measured || !log.Errors().empty()) return false;
        const Costs& costs = *measured;
        const auto stated = [](uint64_t units) {
            return 4 * core::Truncate<int64_t>(units) * kAUnit + milliseconds(3);
        };
        EXPECT_LT(costs.first - bare.first, stated(costs.footprint.copying)) << type.name;
        EXPECT_LT(costs.frame - bare.frame, stated(costs.footprint.running)) << type.name;
        EXPECT_LT(costs.enable - bare.enable, stated(costs.footprint.running)) << type.name;
        std::printf(
            "%-24s first %.4f s, frame %.4f s, switched on %.4f s; states %.4f s to copy, "
            "%.4f s a frame\n",
            type.name.c_str(), costs.first.count() / 1e9, costs.frame.count() / 1e9,
            costs.enable.count() / 1e9, costs.footprint.copying * kAUnit.count() / 1e9,
            costs.footprint.running * kAUnit.count() / 1e9);
        return true;
    }
};

TEST_F(ContentDepth, AScrollViewIsChargedForAllThatItMeasures) {
    // Each frame a scroll view measures all it holds: a chain of them cost 0.13 s a frame, and
    // stated the 50 ns of one running component each, so that the field's bound on what its
    // components run each frame let some 160 chains through.
    const Costs bare = *MeasureChain(nullptr);
    ASSERT_TRUE(ExpectCostsWhatItStates(*engine::ComponentType::Find("scroll_view"), bare));
}

}  // namespace

TEST_F(ContentDepth, EveryKindThatContentMayNameCostsWhatItStatesAtTheDeepest) {
    // Taken from the registry, so that a kind added later is held to it the day it is registered.
    // A chain of anchors cost 0.04 s a frame and 0.09 s to switch on, one of turning effects 0.03
    // s a frame, each climbing to the root, and one of map areas 0.08 s to switch on, each walking
    // all it holds; each stated some 0.1 ms. A chain of tables took 49 s to start, each placing
    // all the arrangements that it held, each measuring all that they held.
    const Costs bare = *MeasureChain(nullptr);
    std::vector<std::string> lacking;
    int measured = 0;
    for (const engine::ComponentType* type : engine::RegisteredComponents()) {
        if (!type->create || !type->NameableByContent()) continue;
        if (ExpectCostsWhatItStates(*type, bare)) {
            ++measured;
        } else {
            lacking.push_back(type->name);
        }
    }
    std::string names;
    for (const std::string& name : lacking) names += " " + name;
    std::printf(
        "%d kinds measured; made bare, these lack what their templates give them or close at "
        "once:%s\n",
        measured, names.c_str());
    EXPECT_GT(measured, 60);
    log.Clear();
}
