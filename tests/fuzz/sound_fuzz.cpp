// A sound of a bundle, loaded and made ready for the mixer as a sound source plays it.
#include "core/error.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

const engine::AudioDevice* device = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartLikeTheGame();
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    device = new engine::AudioDevice;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Bundle bundle({{"sounds/fuzz.wav", core::Bytes(data, data + size)}});
    try {
        bundle.Load<engine::AudioClip>("fuzz")->Samples();
    } catch (const core::Error&) {
    }
    return 0;
}
