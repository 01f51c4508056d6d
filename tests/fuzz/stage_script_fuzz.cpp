// A stage's script: the name of its sheet on the first line, then the text of the table pack's
// script file, which the stage's enemy runs through a whole battle.
#include "battle/ai/stage_script.h"
#include "core/error.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [sheet, text] = fuzz::SplitFirstLine({data, size});
    PVPServer::CTablePVEAI script;
    try {
        script.GiveMeBytes(text, sheet);
        script.GetTotalCardList();
        script.Start();
    } catch (const core::Error&) {
    }
    return 0;
}
