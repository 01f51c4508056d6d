// The pulsing button of the tutorial's text boxes. Each show accepts one tap, once it has faded in.
#pragma once

#include "tutorial/widgets/fading.h"

class TU_BTN : public TU_AlphaFading {
public:
    static void Describe(engine::Schema<TU_BTN>& schema);

    engine::Ref<toolkit::Button> bt_This;

private:
    void Begin(Direction direction) override;
    void Apply(Direction direction, float t) override;
    void End(Direction direction) override;
    bool DisablesFirst() const override { return false; }
    /// Its fades cannot be skipped.
    void onClick_Default() override {}

    // The handlers of `bt_This`
    void OnClick_Default();
    void OnPress_Default();

    engine::Ref<toolkit::Widget> wg_This;
    engine::Ref<toolkit::Tween> tw_Alpha;
};
