/*
 * Moves a factor between 0 and 1 each update and hands its curve value to Apply, which each kind
 * of tween overrides to set one property. A delay is waited out first, and the repeat mode decides
 * what happens at an end. A tween that plays once finishes by disabling itself, or by resting
 * while enabled if it replays. A player starts a tree of tweens, drops each as it ends, and calls
 * back when its list runs empty.
 */
#include "toolkit/motion/tween.h"

#include "engine/objects/time.h"
#include "engine/templates/schema.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/widget.h"

namespace toolkit {

void Tween::Describe(Schema<Tween>& schema) {
    FIELDS(duration, delay, curve, repeat, scaled_time, replay, on_finished);
}

void Tween::Play(bool forward) {
    forward_ = forward;
    resting_ = false;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    factor_ = waited_ = 0;
    forward_ = true;
    Apply(curve.Evaluate(0));
}

void Tween::Restart() {
    ResetToBeginning();
    PlayForward();
}

void Tween::OnEnable() { Apply(curve.Evaluate(factor_)); }

void Tween::OnDisable() {
    // Disabling the tween alone keeps its progress; with replay set, an inactive object rewinds it
    // for the next activation.
    if (!replay || object().IsActiveInHierarchy()) return;
    factor_ = waited_ = 0;
    forward_ = true;
    resting_ = false;
}

void Tween::Update() {
    if (resting_) return;
    float step = scaled_time ? engine::Time::Delta() : engine::Time::UnscaledDelta();
    if (waited_ < delay) {
        waited_ += step;
        // What is left of the step after the delay goes into the travel: with a delay of 0.1 and
        // 0.09 waited, a step of 0.03 moves it by 0.02 s.
        step = waited_ - delay;
        if (step < 0) return;
    }
    const float travel = duration > 0 ? step / duration : 1;
    const float reached = factor_ + (forward_ ? travel : -travel);
    const bool at_end = forward_ ? reached >= 1 : reached <= 0;
    switch (repeat) {
        case Repeat::Once: factor_ = engine::Clamp01(reached); break;
        case Repeat::Loop: factor_ = engine::Repeat(reached, 1); break;
        case Repeat::PingPong:
            // Running from 0.9 to 1.2 folds back to 0.8, and the direction turns with it.
            factor_ = engine::PingPong(reached, 1);
            if (at_end) forward_ = !forward_;
            break;
    }
    Apply(curve.Evaluate(factor_));
    if (at_end && repeat == Repeat::Once) Finish();
}

void Tween::Finish() {
    // State is settled before on_finished, so a callback may play the tween again. The next play
    // waits out the delay anew.
    waited_ = 0;
    resting_ = replay;
    SetEnabled(replay);
    on_finished();
}

void ResetRows(const RowsAside& rows) {
    for (const auto& row : rows) {
        if (!row) continue;
        row->Stop();
        row->ResetToBeginning();
    }
}

template <typename T>
void TweenBetween<T>::Describe(Schema<TweenBetween>& schema) {
    schema.template Inherit<Tween>();
    FIELDS(from, to);
}

/// Each tween states its costs itself, as every kind that content may name does.
#define DESCRIBE_TWEEN(Class)                                  \
    void Class::Describe(Schema<Class>& schema) {              \
        schema.Inherit<TweenBetween<decltype(Class::from)>>(); \
        schema.Costs(engine::kRunningKind);                    \
    }
DESCRIBE_TWEEN(TweenAlpha)
DESCRIBE_TWEEN(TweenHeight)
DESCRIBE_TWEEN(TweenPosition)
DESCRIBE_TWEEN(TweenScale)
DESCRIBE_TWEEN(TweenRotation)
#undef DESCRIBE_TWEEN

REGISTER_COMPONENT_AS(TweenAlpha, "tween_alpha");
REGISTER_COMPONENT_AS(TweenHeight, "tween_height");
REGISTER_COMPONENT_AS(TweenPosition, "tween_position");
REGISTER_COMPONENT_AS(TweenScale, "tween_scale");
REGISTER_COMPONENT_AS(TweenRotation, "tween_rotation");

void TweenAlpha::Apply(float blend) {
    if (Widget* widget = object().Get<Widget>()) {
        widget->SetAlpha(ValueAt(blend));
    } else if (Panel* panel = object().Get<Panel>()) {
        panel->SetAlpha(ValueAt(blend));
    }
}

void TweenHeight::Apply(float blend) {
    if (Widget* widget = object().Get<Widget>()) widget->SetHeight(ValueAt(blend));
}

void TweenScale::Apply(float blend) {
    // A layout that gives only x and y leaves z at 0, and a flat object cannot be touched.
    const Vec3 scale = ValueAt(blend);
    object().SetLocalScale({scale.x, scale.y, scale.z == 0 ? 1 : scale.z});
}

void TweenPlayer::Describe(Schema<TweenPlayer>& schema) {
    OPTIONAL_FIELDS(target, on_finished);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(TweenPlayer, "tween_player");

void TweenPlayer::Play(bool forward) {
    Object& root = target ? *target : object();
    root.SetActive(true);
    // Tweens of an earlier play no longer count towards on_finished.
    playing_.clear();
    for (Tween* tween : root.GetAllInChildren<Tween>()) {
        forward ? tween->Restart() : tween->PlayReverse();
        playing_.emplace_back(tween);
    }
}

void TweenPlayer::LateUpdate() {
    const auto has_ended = [](const Ref<Tween>& tween) { return !tween || !tween->IsPlaying(); };
    // The erase count keeps the callback to the frame in which the last tween goes; a list empty
    // from the start does not call it. Destroyed tweens count as ended, and looping ones hold it
    // back until they are stopped.
    if (std::erase_if(playing_, has_ended) > 0 && playing_.empty()) on_finished();
}

}  // namespace toolkit
