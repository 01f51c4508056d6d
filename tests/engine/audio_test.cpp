#include "engine/audio/audio.h"

#include <SDL_mixer.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "core/error.h"
#include "core/work_budget.h"
#include "engine/templates/template.h"
#include "tests/engine/world_test_base.h"
#include "tests/support/cpu_time.h"
#include "tests/support/hostile_input.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr uint16_t kPlain = 1, kImaAdpcm = 0x11;

/// A silent WAV file of a format chunk and `data_bytes` of samples.
core::Bytes Wav(uint16_t coding, uint32_t rate, uint16_t channels, uint16_t bits,
                size_t data_bytes) {
    core::Bytes file;
    const auto put = [&](size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(value >> 8 * i & 0xFF);
    };
    const auto tag = [&](std::string_view text) {
        file.insert(file.end(), text.begin(), text.end());
    };
    const int block = std::max(1, channels * bits / 8);
    tag("RIFF");
    put(36 + data_bytes, 4);
    tag("WAVEfmt ");
    put(16, 4);
    for (const auto& [value, bytes] : {std::pair<size_t, int>{coding, 2},
                                       {channels, 2},
                                       {rate, 4},
                                       {rate * block, 4},
                                       {block, 2},
                                       {bits, 2}})
        put(value, bytes);
    tag("data");
    put(data_bytes, 4);
    file.resize(file.size() + data_bytes, bits == 8 ? 0x80 : 0);
    return file;
}

/// Decodes a sound in the budget of the bundle that brings it, as the game's loads do.
std::shared_ptr<AudioClip> Decode(const std::string& name, const core::Bytes& wav) {
    const core::WorkBudget work("the bundle " + name, Bundle::kLoadWork);
    return std::make_shared<AudioClip>(name, wav);
}

class Sounds : public WorldTest {};

TEST_F(Sounds, ThatWouldFillGigabytesAreRefusedBeforeTheyAreDecoded) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice device;
    ASSERT_TRUE(AudioDevice::IsOpen());
    // Two hours of silence in a file that packs into a few hundred bytes; played, it would take
    // gigabytes on its way to the mixer.
    core::ArchiveFiles files;
    files["sounds/long.wav"] = Wav(kPlain, 8000, 1, 8, size_t{60} << 20);
    SetBuiltIn(std::make_shared<Bundle>(std::move(files)));

    std::string refusal;
    const int64_t memory_before = PeakMemory();
    const auto time = CpuTimeOf([&] {
        try {
            Build("audio: {clip: long, play_on_enable: true}");
        } catch (const core::ParseError& error) {
            refusal = error.what();
        }
    });
    EXPECT_THAT(refusal, HasSubstr("long may last 7864 seconds, and at most 300"));
    EXPECT_LT(time, std::chrono::seconds(1));
    // The file itself is read once.
    EXPECT_LT(PeakMemory() - memory_before, int64_t{128} << 20);
}

TEST_F(Sounds, ThatConvertToNoSamplesPlayNothingAndAreFreedOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice device;
    ASSERT_TRUE(AudioDevice::IsOpen());
    // One sample at a rate so high that none is left at the mixer's.
    const core::Bytes blip = Wav(kPlain, 1'000'000, 1, 8, 1);
    ASSERT_EQ(blip.size(), 45u);
    auto& source = Object::Create("Sound").Add<AudioSource>();
    ASSERT_TRUE(source.IsActiveAndEnabled());
    source.clip = Decode("blip", blip);
    source.Play();
    source.PlayOneShot(source.clip);
    // Freed at once, while a second free of its samples would still be caught.
    source.Stop();
    source.clip.reset();
    RunFrames(2);
}

TEST_F(Sounds, TakeNoMoreMemoryThanTheirFileHoldsWhateverTheirHeadersDeclare) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit below leaves";
#else
    // A second of sound whose data chunk says it holds nearly 4 GiB. With the address space held
    // to a gigabyte more than the process has, taking what the header says fails the load.
    core::Bytes wav = Wav(kPlain, 16000, 1, 8, 16000);
    constexpr size_t kDataLength = 40;
    for (size_t i = 0; i < 4; ++i) wav[kDataLength + i] = 0xF0;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto load_in_a_gigabyte_more = [&] {
        std::ifstream statm("/proc/self/statm");
        rlim_t pages = 0;
        statm >> pages;
        const rlim_t limit = pages * sysconf(_SC_PAGESIZE) + (rlim_t{1} << 30);
        const rlimit address_space{limit, limit};
        setrlimit(RLIMIT_AS, &address_space);
        std::exit(std::abs(Decode("huge", wav)->Length() - 1) < 0.01f ? 0 : 1);
    };
    EXPECT_EXIT(load_in_a_gigabyte_more(), testing::ExitedWithCode(0), "");
#endif
}

TEST_F(Sounds, OfOneBundleAreBoundedTogetherByWhatTheMixerWouldHold) {
    // Each of 299 s, which the mixer would hold as 57.4 MB: 48 of them would take 2.7 GB once
    // played, and are refused as they are read.
    for (const auto& [sounds, refused] : {std::pair(4, false), std::pair(48, true)}) {
        core::ArchiveFiles files;
        std::string yaml = "children:\n";
        for (int sound = 0; sound < sounds; ++sound) {
            files[fmt::format("sounds/s{}.wav", sound)] = Wav(kPlain, 2000, 1, 8, 299 * 2000);
            yaml += fmt::format("  - audio: {{clip: s{}}}\n", sound);
        }
        files["many.yaml"] = core::ToBytes(yaml);
        Bundle bundle(std::move(files));
        const int64_t memory_before = PeakMemory();
        std::string refusal;
        const auto time = CpuTimeOf([&] {
            const core::WorkBudget work("the bundle many", Bundle::kLoadWork);
            try {
                bundle.Load<Template>("many");
            } catch (const core::ParseError& error) {
                refusal = error.what();
            }
        });
        EXPECT_EQ(refusal.find("many asks for more work") != std::string::npos, refused)
            << sounds << ": " << refusal;
        EXPECT_LT(time, std::chrono::seconds(1)) << sounds;
        EXPECT_LT(PeakMemory() - memory_before, int64_t{128} << 20) << sounds;
    }
}

TEST_F(Sounds, ThatPlayAtOnceAreMadeReadyForTheMixerAFewMegabytesAFrame) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice device;
    ASSERT_TRUE(AudioDevice::IsOpen());
    // A track of 300 s as the content tool bakes it, at 32 kHz of one channel; and two bundles of
    // four sounds of 299 s at 2 kHz, each as much as a bundle's budget takes, all played on
    // enable. The mixer holds 57.6 MB of each, which took half a second to make in the frame that
    // played it.
    struct Case {
        const char* what;
        int bundles;
        int sounds;
        core::Bytes wav;
    };
    const Case cases[] = {
        {"a track", 1, 1, Wav(kPlain, 32000, 1, 16, 300 * 64000)},
        {"eight long sounds", 2, 4, Wav(kPlain, 2000, 1, 8, 299 * 2000)},
    };
    for (const Case& test : cases) {
        std::vector<std::unique_ptr<Bundle>> bundles;
        std::chrono::nanoseconds longest{}, loads{};
        const int64_t memory_before = PeakMemory();
        for (int b = 0; b < test.bundles; ++b) {
            core::ArchiveFiles files;
            std::string yaml = "children:\n";
            for (int sound = 0; sound < test.sounds; ++sound) {
                files[fmt::format("sounds/s{}.wav", sound)] = test.wav;
                yaml += fmt::format("  - audio: {{clip: s{}, play_on_enable: true}}\n", sound);
            }
            files["many.yaml"] = core::ToBytes(yaml);
            bundles.push_back(std::make_unique<Bundle>(std::move(files)));
            const auto load = CpuTimeOf([&] {
                const core::WorkBudget work("the bundle many", Bundle::kLoadWork);
                bundles.back()->Load<Template>("many")->Instantiate();
            });
            loads += load;
            longest = std::max(longest, load);
        }
        const int sounds = test.bundles * test.sounds;
        int frames = 0;
        for (; Mix_Playing(-1) < sounds && frames < 500; ++frames)
            longest = std::max(longest, CpuTimeOf([&] { RunFrames(); }));
        std::cout << fmt::format(
            "{} plays after {} frames, the longest {} ms, its loads {} ms, in {} MB\n", test.what,
            frames, longest.count() / 1'000'000, loads.count() / 1'000'000,
            (PeakMemory() - memory_before) >> 20);
        EXPECT_EQ(Mix_Playing(-1), sounds) << test.what;
        EXPECT_LT(longest, std::chrono::milliseconds(200)) << test.what;
        // What the mixer holds, and the files and their decoded samples.
        EXPECT_LT(PeakMemory() - memory_before, sounds * (int64_t{60} << 20) + (int64_t{64} << 20))
            << test.what;
        World::Reset();
        Mix_HaltChannel(-1);
    }
}

TEST_F(Sounds, AreBoundedByWhatTheirHeadersSayTheyWouldDecodeTo) {
    // The longest music, each bound, and the rate and the coding that the length depends on.
    constexpr size_t kNineMiB = size_t{9} << 20;
    const std::tuple<core::Bytes, const char*, float> cases[] = {
        {Wav(kPlain, 32000, 1, 16, 42 * 64000), nullptr, 42},
        {Wav(kPlain, 8000, 1, 8, 299 * 8000), nullptr, 299},
        {Wav(kPlain, 48000, 2, 16, kNineMiB), nullptr, kNineMiB / 192000.0f},
        {Wav(kPlain, 8000, 1, 8, 301 * 8000), "may last 301 seconds", 0},
        {Wav(kPlain, 32000, 1, 16, 300 * 64000), nullptr, 300},
        {Wav(kPlain, 1, 1, 8, 400), "may last 400 seconds", 0},
        {Wav(kImaAdpcm, 48000, 2, 4, kNineMiB), "may decode to 72 MiB, and at most 64", 0},
        // 24-bit samples are widened to 32 bits as they are decoded.
        {Wav(kPlain, 48000, 2, 24, size_t{51} << 20), "may decode to 68 MiB, and at most 64", 0},
    };
    for (const auto& [file, why, seconds] : cases) {
        if (why) {
            EXPECT_THAT([&] { Decode("clip", file); },
                        testing::ThrowsMessage<core::ParseError>(HasSubstr(why)));
        } else {
            EXPECT_NEAR(Decode("clip", file)->Length(), seconds, 0.01f);
        }
    }
}

}  // namespace
}  // namespace engine
