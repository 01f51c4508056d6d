// Components that play a sound effect when something happens to their object.
#pragma once

#include "app/sound_manager.h"
#include "core/named_enum.h"
#include "engine/engine.h"

NAMED_ENUM(SoundTrigger, int, OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, OnEnable,
           OnDisable, OnScroll, Custom);

/// Plays one of the sound manager's effects on one kind of event.
class NU_PlaySE : public engine::Component {
public:
    using Trigger = SoundTrigger;

    /// False while it, or its object's button, is disabled. Only hovers and presses ask.
    bool canPlay() const;
    void OnScrollFocusItem() { PlayOn(Trigger::OnScroll); }
    /// Its number in the sound manager's list of effects.
    int Effect() const { return SEID; }

    static void Describe(engine::Schema<NU_PlaySE>& schema);

private:
    void OnEnable() override { PlayOn(Trigger::OnEnable); }
    void OnDisable() override { PlayOn(Trigger::OnDisable); }
    void OnClick() { PlayOn(Trigger::OnClick); }
    void OnHover(bool over) { Changed(over, Trigger::OnMouseOver, Trigger::OnMouseOut); }
    void OnPress(bool pressed) { Changed(pressed, Trigger::OnPress, Trigger::OnRelease); }
    void OnSelect(bool selected);

    void Changed(bool state, Trigger on, Trigger off);
    void PlayOn(Trigger event) const;

    Trigger trigger = Trigger::OnClick;
    int SEID = 0;
    bool isOver = false;
};

/// Plays a clip after a delay, and perhaps repeats it, on the game clock.
class NU_FXSound : public engine::Component {
public:
    void Replay();
    void OnResetReplayStage(bool /*bClearOldParticle*/) { Replay(); }
    void OnUpdateEffectSpeed(float fSpeedRate, bool bRuntime);
    bool GetAnimationState() const;
    void CreateAttachSound();

    static void Describe(engine::Schema<NU_FXSound>& schema);

private:
    void OnEnable() override;
    void Update() override;

    /// Without it, the sequence plays only once in the component's life.
    bool m_bPlayOnActive = false;
    float m_fDelayTime = 0;
    /// 0 plays once.
    float m_fRepeatTime = 0;
    /// 0 repeats without end.
    int m_nRepeatCount = 0;
    CiSoundMgr::Clip m_AudioClip;

    /// When the current wait began.
    float m_fStartTime = 0;
    int m_nCreateCount = 0;
    bool m_bStartAttach = false, m_bEnable = true;
};

/// Plays a clip each time it is enabled.
class NU_AnimSound : public engine::Component {
public:
    static void Describe(engine::Schema<NU_AnimSound>& schema);

private:
    void OnEnable() override;

    CiSoundMgr::Clip soundClip;
};
