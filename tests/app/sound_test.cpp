#include "app/sound_manager.h"
#include "tests/app/shell_test_base.h"

namespace {

class Sound : public ShellTest {
protected:
    /// One second of silence for each name.
    static void UseSounds(std::initializer_list<std::string> names) {
        using namespace std::string_literals;
        const std::string wav =
            "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x40\x1F\0\0"s +
            std::string(8000, '\x80');
        std::map<std::string, std::string> files;
        for (const std::string& name : names) files["sounds/" + name + ".wav"] = wav;
        UseFiles(files);
    }
};

TEST_F(Sound, ClampsIndicesMutesWithoutStoppingAndLoopsOnlyTheMusic) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const engine::AudioDevice device;
    ASSERT_TRUE(engine::AudioDevice::IsOpen());
    UseSounds({"first", "last"});
    Build("CiSoundMgr: {BGMList: [first, last], SEList: [first]}");
    const CiSoundMgr& sound = *CiSoundMgr::Instance();

    CiSoundMgr::PlayBGM(7);
    EXPECT_EQ(sound.asBGM->clip->Name(), "last");
    CiSoundMgr::PlayBGM(-1);
    EXPECT_EQ(sound.asBGM->clip->Name(), "first");
    CiSoundMgr::PlaySE(0);
    CiSoundMgr::PlayOneShot(0);
    CiSoundMgr::SetBGM(false);
    CiSoundMgr::SetSE(false);
    EXPECT_EQ(sound.asBGM->Volume() + sound.asSE->Volume() + sound.asSEHD->Volume(), 0);

    RunFrames(1, 0.9);
    EXPECT_TRUE(sound.asSE->IsPlaying());
    RunFrames(1, 0.2);
    EXPECT_FALSE(sound.asSE->IsPlaying());
    EXPECT_TRUE(sound.asBGM->IsPlaying());

    CiSoundMgr::SetSEHD(false);
    CiSoundMgr::SetSE(true);
    EXPECT_EQ(sound.asSE->Volume(), 1);
    EXPECT_EQ(sound.asSEHD->Volume(), 0);
}

TEST_F(Sound, WithoutClipsOrADeviceNothingPlays) {
    setenv("SDL_AUDIODRIVER", "none of them", 1);
    const engine::AudioDevice device;
    EXPECT_FALSE(engine::AudioDevice::IsOpen());
    CiSoundMgr::PlayBGM(0);
    CiSoundMgr::PlayOneShot(3);
    EXPECT_FALSE(CiSoundMgr::Instance()->asBGM->IsPlaying());
}

}  // namespace
