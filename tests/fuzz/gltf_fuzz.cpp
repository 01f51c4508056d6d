// A binary glTF model, which a bundle's shape list may name.
#include "core/error.h"
#include "engine/models/gltf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        engine::ReadGltf({data, size});
    } catch (const core::Error&) {
    }
    return 0;
}
