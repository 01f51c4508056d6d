/*
 * Draws an offer from the shop and starts its purchase. SetData joins the server's offer with its
 * shop row and then runs the set steps, which read these two and so need the row to be found. The
 * bonus and the in-game price come from the offer; the goods, discount and package come from the
 * row. `opentype` picks the picture's size and, on a tap, whether gold or the store's products are
 * asked about.
 */
#include "list_items/shop/shop_goods.h"

#include "app/game_manager.h"
#include "data/client/info_records.h"
#include "data/item/item_tables.h"
#include "engine/templates/schema.h"
#include "list_items/shop/shop_display.h"
#include "lobby/shop/bundle_offer.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/popups/yes_no_popup.h"

using NetDefine::GOODS_TYPE;
using NetDefine::MONEY_KIND;
using NetDefine::SHOP_LIST_TYPE;

namespace {

constexpr int kTextDiscount = 200382;
constexpr int kTextPackage = 220285;
constexpr engine::Vec2 kGoldPictureSize{290, 222};
constexpr engine::Vec2 kCashPictureSize{332, 210};

}  // namespace

void IH_ShopGoods::Describe(engine::Schema<IH_ShopGoods>& schema) {
    FIELDS(sp_Icon, sp_type, sp_Dia, lb_Bonus, lb_Bonustitle, lb_Sale, lb_Count, lb_Cost,
           lb_IAPPrice);
    HANDLERS(OnClick_This);
}
REGISTER_COMPONENT(IH_ShopGoods);

bool IH_ShopGoods::SetData(Type type,
                           const NetworkLib::Shared<Protocol::CGamePacket::CShopGoodsItem>& offer,
                           int list_type) {
    opentype = type;
    packet = offer;
    localData = offer ? FindShopRow(offer->nRefID) : nullptr;
    // Nothing is redrawn on false; what to do with the cell is left to the caller.
    if (!localData) return false;
    setgetgoods();
    setIcon();
    setbonus();
    setcost();
    setevent(list_type);
    return true;
}

void IH_ShopGoods::Clear() {
    for (const auto& label : {lb_Count, lb_Bonus, lb_Cost}) label->SetText("");
    lb_Sale->object().SetActive(false);
    lb_Bonustitle->object().SetActive(false);
}

void IH_ShopGoods::setgetgoods() {
    const int goods = localData->m_nProvideItem1;
    const std::string amount = std::to_string(localData->m_nProvideQuantity1);
    sp_type->SetName(QD::UI::GetGoodsSprite(goods));
    if (goods == GOODS_TYPE::GOLD) lb_Count->SetText(QD::UI::TC_FFB830FF + amount);
    if (goods == GOODS_TYPE::DIA) lb_Count->SetText(QD::UI::TC_93BDF1FF + amount);
    // Measures both widgets, so the new sprite and amount must be in place.
    CenterSort(*sp_type, *lb_Count);
}

void IH_ShopGoods::setIcon() {
    const auto info = CiContainer<DiInfo>::Get(localData->m_nRefID);
    sp_Icon->SetSize(opentype == Type::Cash ? kCashPictureSize : kGoldPictureSize);
    sp_Icon->SetName(info ? info->iconName : "");
}

void IH_ShopGoods::setbonus() {
    const bool has_bonus = packet->nAdditional != 0;
    // Set both ways each time, as a cell may go from an offer with a bonus to one without.
    lb_Bonus->object().SetActive(has_bonus);
    lb_Bonustitle->object().SetActive(has_bonus);
    if (!has_bonus) return;
    lb_Bonus->SetText(core::Format("+{0}", packet->nAdditional));
    CenterSort(*lb_Bonustitle, *lb_Bonus);
}

void IH_ShopGoods::setcost() {
    // CASH shows the store's price, DIA the cost centred with the diamond icon, and GOLD the cost
    // with no icon.
    const MONEY_KIND money = localData->m_MoneyKind;
    lb_IAPPrice->object().SetActive(money == MONEY_KIND::CASH);
    lb_Cost->object().SetActive(money != MONEY_KIND::CASH);
    sp_Dia->object().SetActive(money == MONEY_KIND::DIA);
    if (money == MONEY_KIND::CASH) lb_IAPPrice->SetText(StorePriceText(*localData));
    if (money == MONEY_KIND::DIA || money == MONEY_KIND::GOLD)
        lb_Cost->SetText(std::to_string(packet->nCost));
    if (money == MONEY_KIND::DIA) CenterSort(*sp_Dia, *lb_Cost);
}

void IH_ShopGoods::setevent(int list_type) {
    // The list decides which mark can show: a row with a discount of 20 shows it in the PLUS list
    // but not in the BUNDLE list, where only a package counts.
    const bool discounted = list_type == SHOP_LIST_TYPE::PLUS && localData->m_nDiscountPer1 > 0;
    const bool packaged = list_type == SHOP_LIST_TYPE::BUNDLE && localData->m_nSpackage > 0;
    lb_Sale->object().SetActive(discounted || packaged);
    if (discounted) lb_Sale->SetText(QD::SB::Make(kTextDiscount, localData->m_nDiscountPer1));
    if (packaged) lb_Sale->SetTextId(kTextPackage);
}

void IH_ShopGoods::OnClick_This() {
    if (MeGM::IsBlocked()) return;
    // Gold goes first because it does not need the store's product list, which the paths below do.
    if (opentype == Type::Gold)
        return NL_YN::Instance()->Show({NL_YN::Q_SHOP_BUY_GOLD, packet->nRefID, packet->nCost});
    if (!RequireStoreProducts()) return;
    // Here the row alone decides, whatever list it was drawn in.
    if (localData->m_nSpackage > 0)
        return LH_ShopBundleEvent::Instance()->Show({localData, opentype});
    NL_YN::Instance()->Show({NL_YN::Q_SHOP_BUY_CASH, packet->nRefID, ObjectId()});
}
