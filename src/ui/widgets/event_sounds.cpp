/*
 * Plays sound effects in answer to input events, to a component being enabled, or to a timer.
 * `NU_PlaySE` passes each event to `PlayOn`, which plays only if it matches the chosen trigger.
 * `NU_FXSound` is a small state machine: `Replay` resets it, and `Update` waits, plays and decides
 * whether to wait again.
 */
#include "ui/widgets/event_sounds.h"

#include "battle_client/battle_timer.h"
#include "engine/templates/schema.h"
#include "toolkit/controls/button.h"

void NU_PlaySE::Describe(engine::Schema<NU_PlaySE>& schema) {
    FIELDS(trigger, SEID);
    schema.Shorthand("SEID");
    HANDLERS(OnClick, OnHover, OnPress, OnSelect, OnScrollFocusItem);
}
REGISTER_COMPONENT(NU_PlaySE);

bool NU_PlaySE::canPlay() const {
    const auto* button = object().Get<toolkit::Button>();
    // An object without a button depends on the component's own state alone.
    return IsEnabled() && (!button || button->IsEnabled());
}

// Only a controller's selection would count as a hover, and there is none.
void NU_PlaySE::OnSelect(bool selected) {
    if (!selected && canPlay()) OnHover(false);
}

void NU_PlaySE::Changed(bool state, Trigger on, Trigger off) {
    // Drops a repeated state, such as a second hover without a leave between. `isOver` is updated
    // only when `trigger` is the `on` event, and before `canPlay` is asked, so it stays correct
    // while the button is disabled.
    if (trigger == on && std::exchange(isOver, state) == state) return;
    if (canPlay()) PlayOn(state ? on : off);
}

void NU_PlaySE::PlayOn(Trigger event) const {
    if (trigger == event) CiSoundMgr::PlayOneShot(SEID);
}

void NU_FXSound::Describe(engine::Schema<NU_FXSound>& schema) {
    FIELDS(m_bPlayOnActive, m_fDelayTime, m_fRepeatTime, m_nRepeatCount, m_AudioClip);
    HANDLERS(Replay);
}
REGISTER_COMPONENT(NU_FXSound);

void NU_FXSound::OnEnable() {
    if (m_bPlayOnActive) Replay();
}

void NU_FXSound::Replay() {
    m_bStartAttach = false;
    m_bEnable = true;
    m_nCreateCount = 0;
    // `Update` disables a component that has no clip, so a replay has to enable it again.
    SetEnabled(true);
}

void NU_FXSound::OnUpdateEffectSpeed(float fSpeedRate, bool) {
    // Changes the stored times themselves, so calls add up: a rate of 2 given twice leaves a
    // quarter of the delay.
    m_fDelayTime /= fSpeedRate;
    m_fRepeatTime /= fSpeedRate;
}

bool NU_FXSound::GetAnimationState() const {
    return IsEnabled() || BiTimer::GetTime() < m_fStartTime + m_fDelayTime;
}

void NU_FXSound::CreateAttachSound() {
    CiSoundMgr::PlayOneShot(m_AudioClip);
    ++m_nCreateCount;
}

void NU_FXSound::Update() {
    if (!m_AudioClip) return SetEnabled(false);
    if (!m_bEnable) return;
    const float now = BiTimer::GetTime();
    // The wait starts at the first update after a replay, not at the replay itself.
    if (!std::exchange(m_bStartAttach, true)) m_fStartTime = now;
    if (now < m_fStartTime + (m_nCreateCount == 0 ? m_fDelayTime : m_fRepeatTime)) return;

    CreateAttachSound();
    // With a delay of 1, a repeat time of 0.5 and a count of 3, the clip plays about 1, 1.5 and 2
    // seconds after the start, then stops.
    m_bEnable = m_fRepeatTime > 0 && (m_nRepeatCount == 0 || m_nCreateCount < m_nRepeatCount);
    if (m_bEnable) m_fStartTime = now;
}

void NU_AnimSound::Describe(engine::Schema<NU_AnimSound>& schema) {
    FIELDS(soundClip);
    schema.Shorthand("soundClip");
}
REGISTER_COMPONENT(NU_AnimSound);

void NU_AnimSound::OnEnable() {
    if (soundClip) CiSoundMgr::PlayOneShot(soundClip);
}
