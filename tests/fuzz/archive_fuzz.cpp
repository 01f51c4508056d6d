// A ZIP archive as a content server sends one: a bundle, its envelope or the table pack.
#include "core/archive.h"
#include "core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        core::ReadArchive({data, size});
    } catch (const core::Error&) {
    }
    return 0;
}
