/*
 * Stores the handlers of a touch area and switches it on or off at once. Each `Show` or `Hide`
 * replaces the whole set, so handlers that are not given again are gone.
 */
#include "tutorial/widgets/touch_areas.h"

#include "engine/templates/schema.h"
#include "toolkit/widgets/sprite.h"

void TU_TouchArea::Describe(engine::Schema<TU_TouchArea>& schema) {
    FIELDS(wg_This);
    HANDLERS(OnPress, OnClick, OnDragOver, OnDragOut, OnDrag, OnDrop);
}

void TU_TouchArea::Hide(bool disable, Handlers handlers) {
    SetPlayData(std::move(handlers));
    // Must come before deactivation, which empties the handlers in `OnDisable`.
    CallOnFinish();
    if (disable) object().SetActive(false);
}

REGISTER_COMPONENT(TU_IOB);

void TU_IOB::Show(Handlers handlers) {
    SetPlayData(std::move(handlers));
    // Runs before the box is activated, whereas a drop target is already active when its callback
    // runs.
    CallOnFinish();
    object().SetActive(true);
}

void TU_IOB::ActiveChildFX(bool active) {
    for (engine::Object* child : object().Children()) child->SetActive(active);
}

void TU_DropTarget::Show(Handlers handlers) {
    SetPlayData(std::move(handlers));
    object().SetActive(true);
    CallOnFinish();
}

void TU_DropTarget::SetPlayData(Handlers handlers) {
    TU_TouchArea::SetPlayData(std::move(handlers));
    // `Hide` comes through this override too, so a target left on after it is unlit.
    SetSprite(false);
}

void TU_TOS::Describe(engine::Schema<TU_TOS>& schema) {
    schema.Inherit<TU_TouchArea>();
    FIELDS(sp_Circle);
}
REGISTER_COMPONENT(TU_TOS);

void TU_TOS::SetSprite(bool lit) { sp_Circle->SetName(lit ? sn_On : sn_Off); }

void TU_Line::Describe(engine::Schema<TU_Line>& schema) {
    schema.Inherit<TU_TouchArea>();
    FIELDS(sp_Line, width);
}
REGISTER_COMPONENT(TU_Line);

void TU_Line::SetSprite(bool lit) { sp_Line->SetName(lit ? sn_On : sn_Off); }
