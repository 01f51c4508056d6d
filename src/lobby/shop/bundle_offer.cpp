/*
 * Presents one package offer and starts its purchase. `Show` stores the shop row and the tab type
 * before anything else, because the helpers that fill the picture, price and contents read them
 * from the members. A gold offer is bought through a yes/no popup; for other types the server is
 * first asked whether the cash purchase is possible.
 */
#include "lobby/shop/bundle_offer.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "data/item/item_tables.h"
#include "data/table/singleton.h"
#include "engine/templates/schema.h"
#include "list_items/shop/shop_display.h"
#include "toolkit/toolkit.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/text_builder.h"

namespace {

constexpr int kTextDescription = 220288;
constexpr int kTextValue = 220289;
constexpr engine::Vec3 kDiamondsPosition{0, 0, 0};
// The gold picture sits 22 units off in y from the place of the diamonds.
constexpr engine::Vec3 kGoldPosition{0, -22, 0};

}  // namespace

void LH_ShopBundleEvent::Describe(engine::Schema<LH_ShopBundleEvent>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(sp_Icon, lb_Desc, lb_Percent, lb_Price, lb_Amount, it_bundleItems);
    HANDLERS(OnClick_Buy, OnClick_Close);
}
REGISTER_COMPONENT(LH_ShopBundleEvent);

void LH_ShopBundleEvent::Show(const Args& args) {
    localData = args.Get<NetworkLib::Shared<BattleServer::CRefItem_Shop>>(0);
    type = args.Get<IH_ShopGoods::Type>(1);
    NIWindow::Show(args);
    lb_Desc->SetText(CiTextContainer::Get(kTextDescription));
    lb_Percent->SetText(QD::SB::Make(kTextValue, localData->m_nProductValue));
    lb_Amount->SetText(core::Format("x{0}", localData->m_nProvideQuantity1));
    CenterSort(*lb_Desc, *lb_Percent);
    SetItem();
    SetItemList(localData->m_nSpackage);
    SetPrice();
}

void LH_ShopBundleEvent::SetItem() {
    const bool diamonds = type == IH_ShopGoods::Type::Cash;
    sp_Icon->SetName(diamonds ? "DiaIcon01" : "GoldIcon01");
    sp_Icon->object().SetLocalPosition(diamonds ? kDiamondsPosition : kGoldPosition);
    // Follows `SetName`, so that the size is taken from the picture just chosen.
    sp_Icon->SetNativeSize();
}

void LH_ShopBundleEvent::SetPrice() {
    lb_Price->SetText(type == IH_ShopGoods::Type::Cash ? StorePriceText(*localData)
                                                       : std::to_string(localData->m_nBuyPrice));
}

void LH_ShopBundleEvent::SetItemList(int package_id) {
    // Every slot is emptied first, so a shorter or unknown package shows nothing of the one
    // before.
    for (const auto& slot : it_bundleItems) slot->Clear();
    const auto* lines =
        CSingleton<PVPServer::CTableItem_Spackage>::Instance().GetRefCard(package_id);
    if (!lines) return;
    auto slot = it_bundleItems.begin();
    for (const auto& line : *lines) {
        // A line without an item uses up no slot: items 101, 0 and 205 fill the first two slots.
        // Items beyond the last slot are not shown.
        if (line->m_nProvideItem > 0 && slot != it_bundleItems.end()) (*slot++)->SetItem(line);
    }
}

void LH_ShopBundleEvent::OnClick_Buy() {
    if (type == IH_ShopGoods::Type::Gold)
        return NL_YN::Instance()->Show(
            {NL_YN::Q_SHOP_BUY_GOLD, localData->m_nRefID, localData->m_nBuyPrice});
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_SHOP_CHECK_CASH_PURCHASABLE(localData->m_strPID_AOS,
                                                         localData->m_nRefID, ObjectId());
}
