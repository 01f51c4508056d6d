// The bases of the tutorial's widgets that fade in and out along curves. Fades run on unscaled
// time, so they go on while the battle is frozen, and end one frame after their duration.
#pragma once

#include "tutorial/widgets/scene.h"

class TU_Fading : public engine::Component {
public:
    using FuncOnClick = TU_Scene::FuncOnClick;
    using FuncOnFinish = TU_Scene::FuncOnFinish;

    /// Positions in a widget's lists of curves.
    static constexpr int kShowCurve = 0, kHideCurve = 1;

    // Without `on_click`, a tap on the widget ends the fade. Durations are seconds.
    void Show(int curve, float duration, FuncOnClick on_click = {}, FuncOnFinish on_finish = {});
    void Hide(int curve, float duration, bool disable, FuncOnClick on_click = {},
              FuncOnFinish on_finish = {});

    static void Describe(engine::Schema<TU_Fading>& schema);

protected:
    enum class Direction { In, Out };

    virtual void ChooseCurves(int index) = 0;
    /// Before the first values of a fade.
    virtual void Begin(Direction) {}
    /// `t` runs from 0 to 1 in both directions.
    virtual void Apply(Direction direction, float t) = 0;
    /// After the last values, and before `onFinish`.
    virtual void End(Direction) {}
    /// Whether `onFinish` of a hide finds the widget inactive already.
    virtual bool DisablesFirst() const { return true; }

    void OnClick() { TU_Scene::Call(onClick); }

    FuncOnClick onClick;
    bool needSkip = false;
    /// What a tap does when no handler is given.
    virtual void onClick_Default() { needSkip = true; }

private:
    void OnDisable() override;
    void SetPlayData(int curve, float duration, FuncOnClick on_click, FuncOnFinish on_finish);
    engine::Routine Fade(Direction direction, bool disable);

    float curveDuration = 0, startTime = 0;
    FuncOnFinish onFinish;
};

/// One whose fade has a single curve, of its alpha.
class TU_AlphaFading : public TU_Fading {
public:
    static void Describe(engine::Schema<TU_AlphaFading>& schema);

protected:
    engine::Curve currentCurve;

private:
    void ChooseCurves(int index) override { currentCurve = acs.at(index); }

    std::vector<engine::Curve> acs;
};
