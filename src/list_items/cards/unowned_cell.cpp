/*
 * Shows a card from its local record and opens the dialog on where to obtain it. SetData and Clear
 * change the two sprites, and a tap on an empty cell does nothing.
 */
#include "list_items/cards/unowned_cell.h"

#include "engine/templates/schema.h"
#include "list_items/cards/card_icon.h"
#include "lobby/deck/where_to_obtain.h"
#include "toolkit/toolkit.h"
#include "ui/widget_styling.h"

void IH_CardY::Describe(engine::Schema<IH_CardY>& schema) {
    FIELDS(sp_Icon, sp_Type);
    HANDLERS(OnTap_This);
}
REGISTER_COMPONENT(IH_CardY);

// The tint is applied once here, not with each card.
void IH_CardY::OnCreate() { QD::UI::SetGraySpriteAll(object(), true); }

void IH_CardY::Clear() {
    LocalData = nullptr;
    ShowEmptyCardIcon(*sp_Icon, *sp_Type);
}

void IH_CardY::SetData(std::shared_ptr<DiCard> localData) {
    if (!localData) return Clear();
    LocalData = std::move(localData);
    ShowCardIcon(*sp_Icon, *sp_Type, LocalData);
}

void IH_CardY::OnTap_This() {
    if (LocalData) LH_DlgWhere::Instance()->Show({LocalData});
}
