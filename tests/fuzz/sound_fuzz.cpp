// A sound of a bundle, which a sound source of the bundle's template loads and plays: the frames
// that follow make its samples ready for the mixer, and it is freed with the source.
#include "core/error.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "tests/fuzz/support/fuzz_input.h"

namespace {

const engine::AudioDevice* device = nullptr;
constexpr int kFrames = 16;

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
        // Enough for the longest sound that a short input can declare.
        for (int frame = 0; frame < kFrames; ++frame) engine::World::RunFrame();
    } catch (const core::Error&) {
    }
    engine::World::Reset();
    return 0;
}
