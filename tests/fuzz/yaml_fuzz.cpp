// A YAML file of a bundle, read into a document before anything looks at it.
#include "core/bytes.h"
#include "core/document.h"
#include "core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        core::Node::Parse(core::AsText({data, size}), "fuzz.yaml");
    } catch (const core::Error&) {
    }
    return 0;
}
