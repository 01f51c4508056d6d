// The texts of the table pack, read and linked as the game does once the pack is open: the
// client's records, the text table, the reference tables, the stages' scripts and maps.
#include "core/error.h"
#include "data/client/table_loader.h"
#include "data/table_pack.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartLikeTheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::FileSet set = fuzz::SplitFiles({data, size}, "Card.ccs");
    PVPServer::ClearReferenceTables();
    try {
        CiTableLoader::ReadTexts(set.files);
        CiTableLoader::Link(set.files);
    } catch (const core::Error&) {
    }
    return 0;
}
