#include "list_items/shop/preview_card.h"

#include "app/game_manager.h"
#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

void IH_ShopR::Describe(engine::Schema<IH_ShopR>& schema) { FIELDS(sp_Type, sp_Icon, lb_Name); }
REGISTER_COMPONENT(IH_ShopR);

void IH_ShopR::SetData(int card_id) {
    const auto card = CiContainer<DiCard>::Get(card_id);
    const auto info = CiContainer<DiInfo>::Get(card_id);
    if (!card || !info) return Clear();
    lb_Name->SetTextId(card_id);
    MeGM::SetIcon(sp_Icon, info->iconName, card);
    sp_Type->SetName(QD::UI::GetSpriteNameByCardGrade(card->grade));
}

void IH_ShopR::Clear() {
    sp_Type->SetName(QD::UI::GetSpriteNameByCardGrade(0));
    sp_Icon->SetName("");
    lb_Name->SetText("");
}
