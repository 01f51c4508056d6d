// A unit's model from a downloaded bundle, copied onto the field as a battle copies it: once as the
// card's template, then once for each unit of a message that makes a hundred, each copy passing the
// battle's admission, half of them at one spot and the rest in a row; then frames are run and drawn
// over the copies. Later files of the input are the bundle's other files.
#include "app/resources/resource_pool.h"
#include "connection/message_work.h"
#include "core/work_budget.h"
#include "engine/assets/assets.h"
#include "engine/objects/world.h"
#include "engine/render/camera.h"
#include "engine/templates/template.h"
#include "engine/window.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

/// As many units as a message of new units makes at a time, which is more than a battle sends.
constexpr int kCopies = 100;
constexpr int kFrames = 3;

engine::Window* window = nullptr;

/// The copies that the battle admits, each charged to the message's budget as the pool charges it.
void PlaceCopies(const engine::Object& original) {
    const engine::Footprint holds = engine::Footprint::Of(original);
    try {
        const core::WorkBudget work("the message that makes the units",
                                    MessageWork::kBattleMessage);
        const CiResourcePool::Growth growth;
        for (int unit = 0; unit < kCopies && CiResourcePool::Admit(holds); ++unit) {
            engine::Template::ChargeCopy(holds);
            engine::Object& copy = original.Clone(nullptr);
            copy.SetLocalPosition(unit % 2 ? engine::Vec3(0) : engine::Vec3(unit * 1.5f, 0, 0));
        }
    } catch (const core::Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartLikeTheGame();
    static engine::Window offscreen(
        {.title = "copies", .size = {180, 320}, .offscreen = true, .smooth_captures = false});
    window = &offscreen;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FileSet set = fuzz::SplitFiles({data, size}, "unit.yaml");
    const std::filesystem::path main(set.first);
    if (main.extension() != ".yaml" || main.stem().empty()) return 0;
    engine::Bundle bundle(std::move(set.files));
    CiResourcePool::Open();
    // The card's template is made as its bundle loads.
    engine::Object* original = nullptr;
    try {
        const core::WorkBudget work("the bundle", engine::Bundle::kLoadWork);
        if (const auto model = bundle.Load<engine::Template>(main.stem().string()))
            original = CiResourcePool::CopyModel(*model);
    } catch (const core::Error&) {
    }
    engine::Object& eye = engine::Object::Create("Camera");
    eye.Add<engine::Camera>();
    eye.SetLocalPosition({0, 20, -60});
    if (original) PlaceCopies(*original);
    for (int frame = 0; frame < kFrames; ++frame) {
        engine::World::RunFrame();
        (void)window->Capture();
    }
    CiResourcePool::Close();
    engine::World::Reset();
    return 0;
}
