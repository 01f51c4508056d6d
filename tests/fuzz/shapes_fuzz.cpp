// The shape lists of meshes in a bundle's template, each built into the geometry that it draws.
// Later files of the input are the bundle's other files, which a shape list may name. They are
// built within a template's work budget, as a template's meshes are.
#include "core/document.h"
#include "core/error.h"
#include "core/work_budget.h"
#include "engine/assets/assets.h"
#include "engine/models/shape_list.h"
#include "engine/templates/template.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

void BuildEvery(const core::Node& node, engine::AssetSource& assets) {
    if (node.key == "shapes") {
        try {
            for (const bool detail : {false, true}) engine::BuildShapes(node, assets, detail);
        } catch (const core::Error&) {
        }
        return;
    }
    for (const core::Node& item : node.items) BuildEvery(item, assets);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartLikeTheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FileSet set = fuzz::SplitFiles({data, size}, "model.yaml");
    const std::string main = set.first;
    engine::Bundle bundle(std::move(set.files));
    try {
        const core::WorkBudget work("the template " + main, engine::Template::kLoadWork);
        BuildEvery(core::Node::Parse(core::AsText(bundle.Read(main)), main), bundle);
    } catch (const core::Error&) {
    }
    return 0;
}
