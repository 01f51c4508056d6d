// A YAML file of a bundle, read into a document before anything looks at it, within the work
// budget of the bundle's load.
#include "core/bytes.h"
#include "core/document.h"
#include "core/error.h"
#include "core/work_budget.h"
#include "engine/assets/assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const core::WorkBudget work("the bundle fuzz", engine::Bundle::kLoadWork);
        core::Node::Parse(core::AsText({data, size}), "fuzz.yaml");
    } catch (const core::Error&) {
    }
    return 0;
}
