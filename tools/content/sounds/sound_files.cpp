// Sounds ship with the program, as "sounds/<name>.wav".
#include "tools/content/baker.h"
#include "tools/content/sounds/sound_baker.h"

namespace content {
namespace {

// A faulty recipe gives a problem and no sound, while the good ones are still stored.
void BakeSoundFiles(const std::filesystem::path& content, Baked& out) {
    BakedSounds baked = BakeSounds(content / "sounds");
    out.problems = std::move(baked.problems);
    for (auto& [name, wave] : baked.sounds)
        out.resources["sounds/" + name + ".wav"] = std::move(wave);
}

// Editing anything under content/sounds/ makes this baker run again.
[[maybe_unused]] const bool registered = RegisterBaker({"sounds", {"sounds"}, BakeSoundFiles});

}  // namespace
}  // namespace content
