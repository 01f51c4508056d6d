#include "list_items/shop/bundle_item.h"

#include "data/client/info_records.h"
#include "data/item/item_tables.h"
#include "engine/templates/schema.h"
#include "lobby/shop/cube_preview.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"

namespace {

constexpr int kTextGoodsComeByMail = 180184;
// The kinds of a package's line
constexpr int kItemLine = 2;
constexpr int kGoodsLine = 3;

}  // namespace

void IH_ItemBundle::Describe(engine::Schema<IH_ItemBundle>& schema) {
    FIELDS(sp_Icon, lb_Count);
    HANDLERS(OnClick_Slot);
}
REGISTER_COMPONENT(IH_ItemBundle);

void IH_ItemBundle::SetItem(std::shared_ptr<BattleServer::CRefItem_Spackage> line) {
    package = std::move(line);
    object().SetActive(true);
    const int kind = package->m_nPitemType;
    const auto info = CiContainer<DiInfo>::Get(package->m_nProvideItem);
    const bool known = info && (kind == kItemLine || kind == kGoodsLine);
    lb_Count->SetText(known ? core::Format("x{0}", package->m_nProvideQuantity) : "");
    sp_Icon->SetName(!known ? "" : kind == kGoodsLine ? info->largeIconName : info->iconName);
}

void IH_ItemBundle::Clear() {
    package = nullptr;
    object().SetActive(false);
}

void IH_ItemBundle::OnClick_Slot() {
    if (!package) return;
    if (package->m_nPitemType == kGoodsLine) NL_Simple::ShowText(kTextGoodsComeByMail);
    if (package->m_nPitemType == kItemLine)
        LH_ShopUnit::Instance()->Show({LH_ShopUnit::Opentype::Challenge, package->m_nProvideItem});
}
