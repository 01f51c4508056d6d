/*
 * Lets a tap through only between the end of a fade-in and the first click. `Begin` disables the
 * button for a fade-in, `End` enables it and starts the tween, and a click disables it again.
 */
#include "tutorial/widgets/next_button.h"

#include "app/sound_manager.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"

void TU_BTN::Describe(engine::Schema<TU_BTN>& schema) {
    schema.Inherit<TU_AlphaFading>();
    FIELDS(wg_This, bt_This, tw_Alpha);
    HANDLERS(OnClick_Default, OnPress_Default);
}
REGISTER_COMPONENT(TU_BTN);

void TU_BTN::Begin(Direction direction) {
    tw_Alpha->ResetToBeginning();
    tw_Alpha->Stop();
    if (direction == Direction::In) bt_This->SetEnabled(false);
}

void TU_BTN::Apply(Direction, float t) { wg_This->SetAlpha(currentCurve.Evaluate(t)); }

void TU_BTN::End(Direction direction) {
    if (direction == Direction::Out) return;
    bt_This->SetEnabled(true);
    tw_Alpha->PlayForward();
}

void TU_BTN::OnClick_Default() {
    CiSoundMgr::PlayOneShot(CiSoundMgr::kNext);
    // Runs the handler given to the last show or hide; without one, the empty default does
    // nothing.
    OnClick();
    tw_Alpha->Stop();
    bt_This->SetEnabled(false);
}

void TU_BTN::OnPress_Default() { tw_Alpha->Stop(); }
