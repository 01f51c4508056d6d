// A picture or a texture recipe of a bundle: PNG, JPEG or SVG by its file's extension, or a
// recipe that paints or draws a portrait. The first file names the texture, which is loaded
// within a bundle's work budget, as the main asset of a bundle is.
#include "core/error.h"
#include "core/work_budget.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartLikeTheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FileSet set = fuzz::SplitFiles({data, size}, "fuzz.png");
    const std::string name = std::filesystem::path(set.first).stem().string();
    engine::Bundle bundle(std::move(set.files));
    try {
        const core::WorkBudget work("the bundle " + name, engine::Bundle::kLoadWork);
        bundle.Load<engine::Texture>(name);
    } catch (const core::Error&) {
    }
    return 0;
}
