/*
 * Fills a card face with a fixed frame, no icon and a cost of 999, without any card record; Clear
 * blanks all three widgets.
 */
#include "list_items/cards/placeholder_card.h"

#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/ui_constants.h"

void IH_CardF::Describe(engine::Schema<IH_CardF>& schema) { FIELDS(sp_Type, sp_Icon, lb_Cost); }
REGISTER_COMPONENT(IH_CardF);

void IH_CardF::Clear() {
    sp_Type->SetName("");
    sp_Icon->SetName("");
    lb_Cost->SetText("");
}

void IH_CardF::SetData() {
    sp_Type->SetName(QD::UI::IT_NormalCard);
    sp_Icon->SetName("");
    lb_Cost->SetText("999");
}
