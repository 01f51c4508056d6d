/*
 * Shows one card by its id, which also serves as the text id of its name; without an icon the cell
 * falls back to the look of grade 0.
 */
#include "list_items/shop/preview_card.h"

#include "engine/templates/schema.h"
#include "list_items/cards/card_icon.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

void IH_ShopR::Describe(engine::Schema<IH_ShopR>& schema) { FIELDS(sp_Type, sp_Icon, lb_Name); }
REGISTER_COMPONENT(IH_ShopR);

void IH_ShopR::SetData(int card_id) {
    if (!TryShowCardIcon(*sp_Icon, *sp_Type, card_id)) return Clear();
    lb_Name->SetTextId(card_id);
}

void IH_ShopR::Clear() {
    sp_Type->SetName(QD::UI::GetSpriteNameByCardGrade(0));
    sp_Icon->SetName("");
    lb_Name->SetText("");
}
