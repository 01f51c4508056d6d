// A stage's script: the name of its sheet on the first line, then the text of the table pack's
// script file, which the stage's enemy runs through a whole battle. It is read within the table
// pack's work budget, as the pack reads it when it links its stages.
#include "battle/ai/stage_script.h"
#include "core/error.h"
#include "core/work_budget.h"
#include "data/table_pack.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [sheet, text] = fuzz::SplitFirstLine({data, size});
    PVPServer::CTablePVEAI script;
    try {
        const core::WorkBudget work("the table pack", PVPServer::kTablePackWork);
        script.GiveMeBytes(text, sheet);
        script.GetTotalCardList();
        script.Start();
    } catch (const core::Error&) {
    }
    return 0;
}
