// The nodes that act by the clock alone.
#pragma once

#include "battle_fx/nodes/node.h"

namespace engine {
class AudioClip;
class Renderer;
}  // namespace engine

/// Fades renderers in, and out again when the effect is stopped.
class FN_Fade : public FN_Base {
public:
    void Init(FN_Player& player) override;
    /// Plays the curve backwards and then ends the player, if `ReverseOnDisable` is set.
    void FadeOut();

    static void Describe(engine::Schema<FN_Fade>& schema);

private:
    void apply_fadein(FN_Player& player);
    void apply_fadeout(FN_Player& player);
    void Show(float normalizedTime) const;

    std::vector<engine::Ref<engine::Renderer>> TargetRendererList;
    engine::Curve FadeCurve;
    float Duration = 1;
    bool ReverseOnDisable = true;
    /// When the curve is at its time 0.
    float beginTime = 0;
};

/// Puts its object into the state `Active` after a delay, and back after `Duration` if there is
/// one. To switch an object on, it needs `ForceUpdate`.
class FN_Timer : public FN_Base {
public:
    void Init(FN_Player& player) override;

    static void Describe(engine::Schema<FN_Timer>& schema);

private:
    void apply_timer(FN_Player& player);
    void apply_duration(FN_Player& player);

    float Delay = 0;
    bool IsRandomDelay = false;
    float DelayRange = 0, Duration = 0;
    bool Active = true;
    float activeTime = 0, endTime = 0;
};

/// Plays a sound once, after a delay.
class FN_Sound : public FN_Base {
public:
    void Init(FN_Player& player) override;

    static void Describe(engine::Schema<FN_Sound>& schema);

private:
    void apply_play(FN_Player& player);

    float Delay = 0;
    std::shared_ptr<engine::AudioClip> SoundFile;
    float playTime = 0;
};

/// Animates the mask scale of its object's material, from when the object is enabled.
class FN_DoubleMask : public FN_Base {
public:
    void Init(FN_Player&) override { SetStep(&FN_DoubleMask::apply_scale); }

    static void Describe(engine::Schema<FN_DoubleMask>& schema);

private:
    void OnEnable() override;
    void apply_scale(FN_Player& player);

    engine::Curve ScaleCurve;
    float PlayTime = 0;
    float startTime = 0;
};
