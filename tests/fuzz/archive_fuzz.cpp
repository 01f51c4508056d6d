// A ZIP archive as a content server sends one: a bundle, its envelope or the table pack. It is read
// within a bundle's work budget, the largest that any of their loads opens.
#include "core/archive.h"
#include "core/error.h"
#include "core/work_budget.h"
#include "engine/assets/assets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const core::WorkBudget work("the bundle fuzz", engine::Bundle::kLoadWork);
        core::ReadArchive({data, size});
    } catch (const core::Error&) {
    }
    return 0;
}
