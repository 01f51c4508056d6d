// Every kind that content may name, whichever library registers it, runs and leaves the world at
// the cost of each, however many of it and of every other kind the field holds.
#include "engine/objects/footprint.h"
#include "engine/templates/registered_components.h"
#include "tests/app/shell_test_base.h"
#include "tests/engine/crowd.h"

namespace {

using engine::Object;
using std::chrono::milliseconds;

class ContentLeaving : public ShellTest {
protected:
    static std::vector<const engine::ComponentType*> NameableKinds() {
        std::vector<const engine::ComponentType*> kinds;
        for (const engine::ComponentType* type : engine::RegisteredComponents()) {
            if (type->create && type->NameableByContent()) kinds.push_back(type);
        }
        return kinds;
    }
};

TEST_F(ContentLeaving, EveryKindCostsAsMuchBesideAllTheOthersAsAlone) {
    // A field holds 1,000 of every kind that content may name, and 40,000 of each kind in turn run,
    // stop and go beside it, and then alone: a kind that walks the world, or the list of another,
    // for each of its own, in a frame or as it leaves, costs the product of the two. 40,000
    // billboards, each of which looked for the main camera among all the cameras, took 0.24 s a
    // frame beside the field, and 40,000 cameras 0.25 s, against 0.002 s and 0.001 s alone. The
    // frames are not drawn: each camera drawing each renderer is a product that the footprint
    // charges.
    constexpr int kField = 1000;
    constexpr int kGroups = 40;
    constexpr int kEach = 1000;
    const std::vector<const engine::ComponentType*> kinds = NameableKinds();
    Object& field = Object::Create("field");
    for (const engine::ComponentType* type : kinds) AddCrowd(*type, field, kField);
    RunFrames();
    const auto field_frame = CpuTimeOf([&] { RunFrames(); });
    // Twice each cost alone and the field's, since tests that run beside this one share its
    // caches, and what a world settles after it has freed thousands of objects.
    const auto allowed = [&](std::chrono::nanoseconds alone) {
        return 2 * (alone + field_frame) + milliseconds(25);
    };
    std::pair<double, std::string> worst;
    for (const engine::ComponentType* type : kinds) {
        field.SetActive(false);
        const CrowdCosts alone = MeasureCrowd(*type, kGroups, kEach, [&] { RunFrames(); });
        field.SetActive(true);
        const CrowdCosts beside = MeasureCrowd(*type, kGroups, kEach, [&] { RunFrames(); });
        EXPECT_LT(beside.frame, allowed(alone.frame)) << type->name;
        EXPECT_LT(beside.stop, allowed(alone.stop)) << type->name;
        EXPECT_LT(beside.destroy, allowed(alone.destroy)) << type->name;
        EXPECT_LT(beside.stop, milliseconds(150)) << type->name;
        EXPECT_LT(beside.destroy, milliseconds(300)) << type->name;
        for (const auto& [with, without] : {std::pair(beside.frame, alone.frame),
                                            {beside.stop, alone.stop},
                                            {beside.destroy, alone.destroy}}) {
            worst = std::max(worst, {(with - without).count() / 1e9, type->name});
        }
    }
    std::printf(
        "%zu kinds, %d of each beside %d of all: a field's frame %.3f s, at most %.3f s "
        "more than alone (%s)\n",
        kinds.size(), kGroups * kEach, kField, field_frame.count() / 1e9, worst.first,
        worst.second.c_str());
    // A bare component of some kinds lacks what it is given in a layout, and says so.
    log.Clear();
}

TEST_F(ContentLeaving, EveryKindCostsNoMoreToLeaveThanItStates) {
    // 20,000 objects of each kind that content may name, and 20,000 empty ones, destroyed at once:
    // what they take is held to what their footprint states for leaving, at some 6 ns a unit and
    // a margin of a few for a loaded machine. An object's own leaving was stated as nothing, and
    // each kind's as 8 units, some 50 ns, where the crowds took 0.3 to 4 us an object.
    constexpr int kGroups = 20;
    constexpr int kEach = 1000;
    constexpr double kNanosecondsAUnit = 6;
    constexpr double kMargin = 4;
    std::vector<const engine::ComponentType*> kinds = NameableKinds();
    kinds.push_back(nullptr);  // empty objects
    std::pair<double, std::string> worst;
    for (const engine::ComponentType* type : kinds) {
        const std::string name = type ? type->name : "empty object";
        std::vector<Object*> roots;
        engine::Footprint stated;
        for (int group = 0; group < kGroups; ++group) {
            Object& root = Object::Create(name);
            for (int each = 0; each < kEach; ++each) {
                Object& object = Object::Create(name, &root);
                if (type) object.Add(type->create());
            }
            stated += engine::Footprint::Of(root);
            roots.push_back(&root);
        }
        RunFrames();
        const auto left = CpuTimeOf([&] {
            for (Object* root : roots) root->Destroy();
            RunFrames();
        });
        const double ratio = left.count() / (kNanosecondsAUnit * double(stated.leaving));
        std::printf("%-24s %7.0f ns an object, stated %5.0f units, %5.2f of it\n", name.c_str(),
                    left.count() / double(kGroups * kEach),
                    stated.leaving / double(kGroups * kEach), ratio);
        EXPECT_LT(ratio, kMargin) << name;
        worst = std::max(worst, {ratio, name});
    }
    std::printf("at most %.2f times what a kind states (%s)\n", worst.first, worst.second.c_str());
    log.Clear();
}

}  // namespace
