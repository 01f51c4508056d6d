// A package of the diamond tab, with all that it holds.
#pragma once

#include "list_items/shop/bundle_item.h"
#include "list_items/shop/shop_goods.h"
#include "ui/window.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class LH_ShopBundleEvent : public Window<LH_ShopBundleEvent> {
public:
    /// The product's row of the shop table, then the `IH_ShopGoods::Type` of its tab.
    void Show(const Args& args = {}) override;
    void OnClick_Buy();
    void OnClick_Close() { Hide(); }

    static void Describe(engine::Schema<LH_ShopBundleEvent>& schema);

private:
    /// The picture of the main goods.
    void SetItem();
    void SetItemList(int package_id);
    void SetPrice();

    engine::Ref<toolkit::Sprite> sp_Icon;
    engine::Ref<toolkit::Label> lb_Desc, lb_Percent, lb_Price, lb_Amount;
    std::vector<engine::Ref<IH_ItemBundle>> it_bundleItems;

    NetworkLib::Shared<BattleServer::CRefItem_Shop> localData;
    IH_ShopGoods::Type type = IH_ShopGoods::Type::Cash;
};
