/*
 * Runs recipe text through BakeSounds by way of a one-file folder, then checks the WAV bytes of a
 * good recipe and the problems reported for faulty ones.
 */
#include "tools/content/sounds/sound_baker.h"

#include <gmock/gmock.h>

#include "core/files.h"
#include "tools/content/sounds/synthesizer.h"

namespace content {
namespace {

BakedSounds Bake(std::string_view recipes) {
    const core::TemporaryFolder folder;
    // EXPECT rather than ASSERT, since gtest's fatal assertions need a function returning void.
    // The file name matters: the expected problems begin with it.
    EXPECT_TRUE(core::WriteFileAtomically(folder.Path() / "a.yaml", recipes));
    return BakeSounds(folder.Path());
}

TEST(SoundBaker, ALoopHasTheLengthAndPitchOfItsNotes) {
    const BakedSounds baked = Bake(R"(
instruments: {tone: {sustain: 1}}
sounds:
  a: {tempo: 120, loop: true, voices: [{play: tone, notes: "A3:2 .:2", transpose: 12}]})");
    ASSERT_THAT(baked.problems, testing::IsEmpty());
    constexpr size_t kHeader = 44;
    const core::Bytes& wav = baked.sounds.at("a");
    // Four beats at 120 per minute last 2 s, at 2 bytes a sample. This must hold before the loop
    // below indexes the data.
    ASSERT_EQ(wav.size(), kHeader + 2 * 2 * kSampleRate);

    int waves_in_a_second = 0;
    // Covers the first second only, where the note sounds; the rest fills the other.
    for (size_t high = kHeader + 1; high < kHeader + 2 * kSampleRate; high += 2) {
        // The high byte of a little-endian sample carries its sign, so this counts falls from
        // non-negative to negative, one per cycle. A3 is 220 Hz, and 12 semitones up doubles it to
        // 440.
        waves_in_a_second += wav[high] < 0x80 && wav[high + 2] >= 0x80;
    }
    EXPECT_NEAR(waves_in_a_second, 440, 1);
}

TEST(SoundBaker, NamesTheLineOfEachFaultAndBakesTheRest) {
    const BakedSounds baked = Bake(R"(sounds:
  good: {voices: [{play: {wave: saw}, notes: C4}]}
  instrument: {voices: [{play: kazoo, notes: C4}]}
  note: {voices: [{play: {}, notes: H4}]}
  key: {volume: 1})");
    using testing::HasSubstr;
    EXPECT_THAT(baked.problems, testing::ElementsAre(HasSubstr("a.yaml:3: unknown instrument"),
                                                     HasSubstr("a.yaml:4: bad note"),
                                                     HasSubstr("a.yaml:5: unknown key")));
    EXPECT_EQ(baked.sounds.size(), 1u);
}

}  // namespace
}  // namespace content
