// A sound of a bundle, which a sound source of the bundle's template loads and plays: that makes
// its samples ready for the mixer, and frees them with the source.
#include "core/error.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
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
    engine::Bundle bundle(
        {{"sounds/fuzz.wav", core::Bytes(data, data + size)},
         {"source.yaml", core::ToBytes("audio: {clip: fuzz, play_on_enable: true}")}});
    try {
        bundle.Load<engine::Template>("source")->Instantiate();
    } catch (const core::Error&) {
    }
    engine::World::Reset();
    return 0;
}
