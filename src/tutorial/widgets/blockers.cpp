/*
 * Implements the blocking widgets: one switches at once, the other two fade through the shared
 * base. The first stores its tap handler and reports completion within the call. The fading ones
 * only translate the progress `t` into alphas, and leave timing and callbacks to `TU_Fading`.
 */
#include "tutorial/widgets/blockers.h"

#include "engine/templates/schema.h"
#include "toolkit/widgets/sprite.h"
#include "ui/widgets/shader_masks.h"

void TU_IBC::Describe(engine::Schema<TU_IBC>& schema) { HANDLERS(OnClick); }
REGISTER_COMPONENT(TU_IBC);

void TU_IBC::Show(TU_Scene::FuncOnClick on_click, TU_Scene::FuncOnFinish on_finish) {
    onClick = std::move(on_click);
    TU_Scene::Call(on_finish);
    object().SetActive(true);
}

void TU_IBC::Hide(bool disable, TU_Scene::FuncOnClick on_click, TU_Scene::FuncOnFinish on_finish) {
    onClick = std::move(on_click);
    TU_Scene::Call(on_finish);
    // If the blocker stays on, taps go to the handler just given; turning it off drops that
    // handler in `OnDisable`.
    if (disable) object().SetActive(false);
}

void TU_IBT::Describe(engine::Schema<TU_IBT>& schema) {
    schema.Inherit<TU_AlphaFading>();
    FIELDS(sp_Screen, defaultAlpha);
}
REGISTER_COMPONENT(TU_IBT);

void TU_IBT::Apply(Direction, float t) {
    // The curve gives a share of `defaultAlpha`: 0.5 on the curve with a default of 0.5 makes an
    // alpha of 0.25.
    sp_Screen->SetAlpha(currentCurve.Evaluate(t) * defaultAlpha);
}

void TU_IBF::Describe(engine::Schema<TU_IBF>& schema) {
    schema.Inherit<TU_AlphaFading>();
    FIELDS(wg_Focus, nf_Focus, defaultAlpha);
}
REGISTER_COMPONENT(TU_IBF);

void TU_IBF::Show(engine::Vec2 position, engine::Vec2 size, int curve, float duration,
                  FuncOnClick on_click, FuncOnFinish on_finish) {
    engine::Object& frame = wg_Focus->object();
    frame.SetLocalPosition({position, frame.LocalPosition().z});
    // Fractions are cut off: 100.7 by 50.2 becomes 100 by 50.
    wg_Focus->SetSize(glm::trunc(size));
    TU_Fading::Show(curve, duration, std::move(on_click), std::move(on_finish));
}

void TU_IBF::Apply(Direction direction, float t) {
    if (direction == Direction::In) wg_Focus->SetAlpha(t);
    nf_Focus->SetAlpha(currentCurve.Evaluate(t) * defaultAlpha);
}

void TU_IBF::End(Direction direction) {
    // `Apply` leaves this alpha alone on the way out, so it drops in one step here.
    if (direction == Direction::Out) wg_Focus->SetAlpha(0);
}
