/*
 * Shows a lab recipe with its product, price and sold-out mark, and asks before making it. SetData
 * follows the offer to its recipe and the recipe to its product, and clears the row if a link is
 * missing. It thus sets NetData only for a complete row; RefreshData and OnTap_Create do nothing
 * without it.
 */
#include "list_items/shop/lab_item.h"

#include "app/game_manager.h"
#include "data/client/info_records.h"
#include "data/client/recipe_records.h"
#include "data/item/item_tables.h"
#include "data/table/singleton.h"
#include "engine/templates/schema.h"
#include "list_items/shop/shop_display.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/popups/yes_no_popup.h"

void IH_Lab::Describe(engine::Schema<IH_Lab>& schema) {
    FIELDS(sp_Icon, sp_Type, lb_Count, go_Complete, sp_Particle, lb_Name, lb_Particle, bt_Create);
    HANDLERS(OnTap_Create);
}
REGISTER_COMPONENT(IH_Lab);

void IH_Lab::SetData(const NetworkLib::Shared<Protocol::CGamePacket::CShopLabItem>& offer) {
    const auto recipe = offer ? CiContainer<DiManufacture>::Get(offer->nRefID) : nullptr;
    // A null offer gives a null recipe and so no grade, which brings every failure to the one
    // check below.
    const std::optional<int> grade = recipe ? DrawProductIcon(*recipe) : std::nullopt;
    if (!grade) return Clear();
    NetData = offer;
    LocalData = recipe;
    sp_Type->SetName(QD::UI::GetSpriteNameByCardGrade(*grade));
    lb_Name->SetText(QD::UI::GetColorTagByCardGrade(*grade) +
                     CiTextContainer::Get(recipe->targetID));
    lb_Count->SetText(core::Format("x{0}", recipe->targetCount));
    sp_Particle->SetName(QD::UI::GetGoodsSprite(recipe->needItemID));
    lb_Particle->SetText(std::to_string(recipe->needItemCount));
    // Has to follow the sprite and the text, since it measures both widgets.
    CenterSort(*sp_Particle, *lb_Particle);
    RefreshData();
}

std::optional<int> IH_Lab::DrawProductIcon(const DiManufacture& recipe) {
    const auto info = CiContainer<DiInfo>::Get(recipe.targetID);
    if (!info) return std::nullopt;
    if (recipe.MakesItem()) {
        const auto item =
            CSingleton<PVPServer::CTableItem_Item>::Instance().GetRefCard(recipe.targetID);
        if (!item) return std::nullopt;
        MeGM::SetIcon(sp_Icon, info->iconName);
        return item->m_nGrade;
    }
    const auto card = CiContainer<DiCard>::Get(recipe.targetID);
    // An unknown card, or a recipe that makes neither an item nor a card, stops here before an
    // icon is drawn.
    if (!card || !recipe.MakesCard()) return std::nullopt;
    MeGM::SetIcon(sp_Icon, info->iconName, card);
    return card->grade;
}

void IH_Lab::RefreshData() {
    if (!NetData) return;
    // Reads the flag from the held offer, so when it changes there, this call is enough to swap
    // the price for the sold-out mark.
    const bool on_sale = !NetData->bSoldOut;
    bt_Create->SetEnabled(on_sale);
    sp_Particle->object().SetActive(on_sale);
    lb_Particle->object().SetActive(on_sale);
    go_Complete->SetActive(!on_sale);
}

void IH_Lab::Clear() {
    NetData = nullptr;
    LocalData = nullptr;
    go_Complete->SetActive(false);
    sp_Icon->SetName(QD::UI::IC_Empty);
    sp_Type->SetName(QD::UI::IT_EmptyCard);
    sp_Particle->SetName("");
    for (const auto& label : {lb_Name, lb_Particle, lb_Count}) label->SetText("");
    bt_Create->SetEnabled(false);
}

void IH_Lab::OnTap_Create() {
    if (NetData) NL_YN::Instance()->Show({NL_YN::Q_LAB_CREATE, this});
}
