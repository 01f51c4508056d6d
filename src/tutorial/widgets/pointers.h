// Markers that glide along the path that the player is to drag, for as long as they are shown.
#pragma once

#include "toolkit/widgets/sprite.h"
#include "tutorial/widgets/scene.h"

class TU_Pointer : public engine::Component {
public:
    /// Fades the whole marker, which meanwhile starts its path again.
    void Hide(int curve, float duration, bool disable, TU_Scene::FuncOnFinish on_finish = {});
    engine::Vec2 EndOf(int preset) const;

    static void Describe(engine::Schema<TU_Pointer>& schema);

    engine::Ref<toolkit::Widget> wg_This;
    /// The paths: start x and y, then end x and y.
    std::vector<engine::Vec4> posList;
    /// The path that is shown.
    engine::Vec2 startPos{0}, endPos{0};

protected:
    /// `duration` is the seconds of one pass. The curves decide what follows the first.
    void Glide(int preset, int curve, float duration);

private:
    virtual toolkit::Sprite& Marker() const = 0;
    /// Whether `onFinish` finds the widget inactive already.
    virtual bool DisablesFirst() const = 0;

    void OnDisable() override { onFinish = nullptr; }
    void Update() override;
    engine::Routine FadeOut(bool disable);

    std::vector<engine::Curve> transList, alphaList, hideList;
    engine::Curve currentTransCurve, currentAlphaCurve, currentHideCurve;
    float animDuration = 1, hideDuration = 1;
    /// Of the last show or hide, in unscaled time.
    float startTime = 0;
    TU_Scene::FuncOnFinish onFinish;
};

/// Leads from a card to where it is to be dropped.
class TU_AOC : public TU_Pointer {
public:
    void Show(int preset, int curve, float duration) { Glide(preset, curve, duration); }
    static void Describe(engine::Schema<TU_AOC>& schema);

private:
    toolkit::Sprite& Marker() const override { return *sp_Circle; }
    bool DisablesFirst() const override { return false; }

    engine::Ref<toolkit::Sprite> sp_Circle;
};

/// Shows a drag across the screen. One index chooses its path and its curves.
class TU_AOS : public TU_Pointer {
public:
    void Show(int curve, float duration) { Glide(curve, curve, duration); }
    static void Describe(engine::Schema<TU_AOS>& schema);

private:
    toolkit::Sprite& Marker() const override { return *sp_Arrow; }
    bool DisablesFirst() const override { return true; }

    engine::Ref<toolkit::Sprite> sp_Arrow;
};
