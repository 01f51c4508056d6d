// Plays the music and the sound effects, and mutes them as the options say. It outlives every
// scene.
#pragma once

#include "engine/audio/audio.h"

class CiSoundMgr : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    /// Positions in `BGMList`.
    enum Music : int { kLobbyMusic, kPvpMusic, kFirstBattleMusic, kLastBattleMusic = 4 };

    /// Positions in `SEList`.
    enum Effect : int {
        kAutoResult,
        kClick,
        kPrompt,
        kNext,
        kBack,
        kLevelUp,
        kOpen,
        kRefuse,
        kOpponentFound,
        kPurchase,
        kCardPlace,
        kDefeat,
        kVictory,
        kCardPick,
        kTab,
        kCubeCharge,
        kCubeOpen,
        kCardReveal,
        kEnhance,
        kDecompose,
        kReward,
        kCountDone,
        kCountUp,
        kStar,
        kBattleStart,
        kAlarm,
        kTimer,
        kDraw,
    };

    /// Where no scene has brought one, one without clips is made.
    static engine::Ref<CiSoundMgr> Instance();

    // These replace what their source is playing. An index is clamped into its list.
    static void PlayBGM(int index);
    static void PlayBGM(const Clip& clip);
    static void PlaySE(int index);
    static void PlaySE(const Clip& clip);
    static void PlaySEHD(const Clip& clip);

    // These overlap it.
    static void PlayOneShot(int index);
    static void PlayOneShot(const Clip& clip);
    static void PlayOneShotHD(const Clip& clip);

    // A muted source plays on.
    static void SetBGM(bool enable);
    static void SetSE(bool enable);
    static void SetSEHD(bool enable);
    static void RefreshVolume();

    static void Describe(engine::Schema<CiSoundMgr>& schema);

    /// For the music, the effects, and the lobby's large unit model.
    engine::Ref<engine::AudioSource> asBGM, asSE, asSEHD;
    bool pause_BGM = false, pause_SE = false, pause_SEHD = false;

private:
    void OnCreate() override;

    std::vector<Clip> BGMList, SEList, TUTOSEList;
};
