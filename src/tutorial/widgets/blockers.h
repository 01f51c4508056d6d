// The tutorial's full-screen widgets, which keep touches from all that lies behind them.
#pragma once

#include "tutorial/widgets/fading.h"

class NUFocus;

/// Cannot be seen, and by default swallows taps.
class TU_IBC : public engine::Component {
public:
    // `on_finish` runs inside these calls.
    void Show(TU_Scene::FuncOnClick on_click = {}, TU_Scene::FuncOnFinish on_finish = {});
    void Hide(bool disable, TU_Scene::FuncOnClick on_click = {},
              TU_Scene::FuncOnFinish on_finish = {});

    static void Describe(engine::Schema<TU_IBC>& schema);

private:
    void OnDisable() override { onClick = nullptr; }
    void OnClick() { TU_Scene::Call(onClick); }

    TU_Scene::FuncOnClick onClick;
};

/// Tints the whole screen.
class TU_IBT : public TU_AlphaFading {
public:
    static void Describe(engine::Schema<TU_IBT>& schema);

    engine::Ref<toolkit::Sprite> sp_Screen;
    float defaultAlpha = 0.5f;

private:
    void Apply(Direction direction, float t) override;
    bool DisablesFirst() const override { return false; }
};

/// Dims all but one framed rectangle.
class TU_IBF : public TU_AlphaFading {
public:
    void Show(engine::Vec2 position, engine::Vec2 size, int curve, float duration,
              FuncOnClick on_click = {}, FuncOnFinish on_finish = {});

    static void Describe(engine::Schema<TU_IBF>& schema);

    /// The clear rectangle, which `nf_Focus` follows.
    engine::Ref<toolkit::Widget> wg_Focus;
    engine::Ref<NUFocus> nf_Focus;
    float defaultAlpha = 0.5f;

private:
    void Apply(Direction direction, float t) override;
    void End(Direction direction) override;
};
