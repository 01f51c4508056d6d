/*
 * Hands the overlay's effects out and takes them back, and turns the whole overlay off in one
 * call. An attached effect is active and a child of its target; `DetachFX`, called singly or by
 * `CleanUp`, puts it back under `tr_FXParent`, inactive.
 */
#include "tutorial/widget_holder.h"

#include "engine/templates/schema.h"
#include "tutorial/widgets/widgets.h"

namespace TUTO {

void WidgetHolder::Describe(engine::Schema<WidgetHolder>& schema) {
    FIELDS(ib_Clear, ib_Tint, ib_Focus, tb_Character, tb_Explain, tt_Center, tt_LeftSide);
    FIELDS(bt_Next, ao_Circle, ao_Screen, to_Spot, io_Box, tr_FXParent, fxs);
}
REGISTER_COMPONENT(Tool);

void WidgetHolder::AttachFX(int index, engine::Object& parent) {
    // `at` throws on a bad index before anything has moved, so the next line can index unchecked.
    SetParent(parent, *fxs.at(index));
    fxs[index]->SetActive(true);
}

void WidgetHolder::DetachFX(int index) {
    fxs.at(index)->SetParent(tr_FXParent.get(), engine::Keep::Local);
    fxs[index]->SetActive(false);
}

void WidgetHolder::CleanUp() {
    // These go first: a text that is deactivated with its box would report its completion.
    tt_Center->Hide();
    tt_LeftSide->Hide();
    const engine::Ref<engine::Component> widgets[] = {ib_Clear,   ib_Tint, ib_Focus,  tb_Character,
                                                      tb_Explain, bt_Next, ao_Circle, ao_Screen,
                                                      to_Spot,    io_Box};
    // Turned off directly, because their own `Hide` would start a fade or run a callback.
    for (const auto& widget : widgets) widget->object().SetActive(false);
    for (int index = 0; index < core::Count(fxs); ++index) DetachFX(index);
}

void WidgetHolder::SetParent(engine::Object& parent, engine::Object& child) {
    child.SetParent(&parent);
    child.ResetPlacement();
}

}  // namespace TUTO
