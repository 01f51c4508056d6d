/*
 * Passes touches on the tutorial overlay to callbacks that whoever shows the area supplies. Show
 * stores the callbacks, places and sizes the area and activates it; the event methods then forward
 * through Call until deactivation clears the callbacks. A drop target adds a sprite with a lit and
 * an unlit state.
 */
#include "tutorial/widgets/touch_box.h"

#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"

namespace {

/// Takes a copy, because a handler may replace itself.
void Call(auto handler, auto... arguments) {
    // An event without a handler is ignored; calling an empty `std::function` would throw.
    if (handler) handler(arguments...);
}

}  // namespace

void TU_IOB::Describe(engine::Schema<TU_IOB>& schema) {
    HANDLERS(OnPress, OnClick, OnDragOver, OnDragOut, OnDrag, OnDrop);
}
REGISTER_COMPONENT(TU_IOB);

void TU_IOB::Show(engine::Vec2 position, engine::Vec2 size, Handlers handlers) {
    handlers_ = std::move(handlers);
    object().SetLocalPosition({position, 0});
    object().Get<toolkit::Widget>()->SetSize(size);
    object().SetActive(true);
}

void TU_IOB::OnPress(bool pressed) { Call(handlers_.onPress, pressed); }
void TU_IOB::OnClick() { Call(handlers_.onClick); }
void TU_IOB::OnDragOver(Dragged dragged) { Call(handlers_.onDragOver, dragged); }
void TU_IOB::OnDragOut(Dragged dragged) { Call(handlers_.onDragOut, dragged); }
void TU_IOB::OnDrag(engine::Vec2 delta) { Call(handlers_.onDrag, delta); }
void TU_IOB::OnDrop(Dragged dragged) { Call(handlers_.onDrop, dragged); }

void TU_DropTarget::Describe(engine::Schema<TU_DropTarget>& schema) {
    schema.Inherit<TU_IOB>();
    FIELDS(sn_On, sn_Off);
}
REGISTER_COMPONENT(TU_DropTarget);

// `OnEnable` calls this with false, so a target that was left lit starts unlit when it is
// activated again.
void TU_DropTarget::SetSprite(bool lit) {
    object().Get<toolkit::Sprite>()->SetName(lit ? sn_On : sn_Off);
}
