// Components that move a property of their object between two values.
#pragma once

#include "toolkit/types.h"

namespace toolkit {

NAMED_ENUM(Repeat, int, Once, Loop, PingPong);

/// A tween runs while it is enabled, and one that plays once disables itself at its end. So one
/// that code starts says `enabled: false` in its layout.
class Tween : public Component {
public:
    /// In seconds.
    float duration = 0.3f;
    float delay = 0;
    engine::Curve curve = engine::Curve::Linear();
    Repeat repeat = Repeat::Once;
    /// Whether the game's time scale slows and pauses it.
    bool scaled_time = false;
    /// Whether it starts again each time its object is activated.
    bool replay = false;
    /// At the end of a single play, in either direction.
    Callback on_finished;

    /// These go on from where it is.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Shows the first value, and neither starts nor stops it.
    void ResetToBeginning();
    /// `ResetToBeginning` and `PlayForward`.
    void Restart();
    void Stop() { SetEnabled(false); }
    bool IsPlaying() const { return IsEnabled() && !resting_; }

    /// From 0 at the first value to 1 at the second.
    float Factor() const { return factor_; }

    static void Describe(Schema<Tween>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Finish();
    /// `blend` comes from the curve, and may overshoot 0..1.
    virtual void Apply(float blend) = 0;

    float factor_ = 0;
    float waited_ = 0;
    bool forward_ = true;
    /// A replaying tween stays enabled at its end, to notice the next activation.
    bool resting_ = false;
};

template <typename T>
class TweenBetween : public Tween {
public:
    T from, to;

    /// What it last applied, or would have.
    T Value() const { return ValueAt(curve.Evaluate(Factor())); }

    static void Describe(Schema<TweenBetween>& schema);

protected:
    TweenBetween(T from, T to) : from(from), to(to) {}
    T ValueAt(float blend) const { return from * (1 - blend) + to * blend; }
};

/// Of the object's widget, or else its panel.
class TweenAlpha final : public TweenBetween<float> {
public:
    TweenAlpha() : TweenBetween(0, 1) {}
    static void Describe(Schema<TweenAlpha>& schema);

private:
    void Apply(float blend) override;
};

/// Of the object's widget.
class TweenHeight final : public TweenBetween<float> {
public:
    TweenHeight() : TweenBetween(0, 100) {}
    static void Describe(Schema<TweenHeight>& schema);

private:
    void Apply(float blend) override;
};

class TweenPosition final : public TweenBetween<Vec3> {
public:
    TweenPosition() : TweenBetween(Vec3(0), Vec3(0)) {}
    static void Describe(Schema<TweenPosition>& schema);

private:
    void Apply(float blend) override { object().SetLocalPosition(ValueAt(blend)); }
};

class TweenScale final : public TweenBetween<Vec3> {
public:
    TweenScale() : TweenBetween(Vec3(1), Vec3(1)) {}
    static void Describe(Schema<TweenScale>& schema);

private:
    void Apply(float blend) override;
};

/// Euler angles, so it can make more than half a turn.
class TweenRotation final : public TweenBetween<Vec3> {
public:
    TweenRotation() : TweenBetween(Vec3(0), Vec3(0)) {}
    static void Describe(Schema<TweenRotation>& schema);

private:
    void Apply(float blend) override { object().SetLocalEuler(ValueAt(blend)); }
};

/// Rows of a screen that move aside together, out of the way of something laid over them, and back:
/// each tween goes from a row's place to where it stands aside.
using RowsAside = std::vector<Ref<TweenPosition>>;
/// Puts them back in their places at once, passing over those that are destroyed.
void ResetRows(const RowsAside& rows);

/// Plays all the tweens on and below an object together.
class TweenPlayer final : public Component {
public:
    /// Null for its own object. It is activated when it is played.
    Ref<Object> target;
    /// When all of them have ended.
    Callback on_finished;

    /// Forward is from their beginning, and reverse from where they are.
    void Play(bool forward = true);

    static void Describe(Schema<TweenPlayer>& schema);

private:
    void LateUpdate() override;

    std::vector<Ref<Tween>> playing_;
};

}  // namespace toolkit
