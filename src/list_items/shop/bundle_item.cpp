/*
 * Draws one line of a package in a slot and answers a tap on it. SetItem keeps the line, blanks
 * the slot and looks up an info record, whose refID then leads to the goods or the item table;
 * only when that row exists too are picture and count drawn. The tap goes by the kept line, not by
 * what was drawn.
 */
#include "list_items/shop/bundle_item.h"

#include "core/text.h"
#include "data/client/info_records.h"
#include "data/item/item_tables.h"
#include "data/table/singleton.h"
#include "engine/templates/schema.h"
#include "lobby/shop/cube_preview.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"

namespace {

constexpr int kTextNoDetails = 180184;
// The kinds of a package's line
constexpr int kItemLine = 2;
constexpr int kGoodsLine = 3;
// The types of goods
constexpr int kGoldGoods = 11;
constexpr int kDiamondGoods = 12;
constexpr int kEnergyGoods = 13;
// Pictures come in several sizes, and are scaled to fit the slot.
constexpr float kLargePictureScale = 0.6f;
constexpr float kLeaguePictureScale = 1.1f;

}  // namespace

void IH_ItemBundle::Describe(engine::Schema<IH_ItemBundle>& schema) {
    FIELDS(sp_Icon, lb_Count);
    HANDLERS(OnClick_Slot);
}
REGISTER_COMPONENT(IH_ItemBundle);

void IH_ItemBundle::SetItem(std::shared_ptr<BattleServer::CRefItem_Spackage> line) {
    package = std::move(line);
    object().SetActive(true);
    // Wipes what an earlier line drew, because the lookups below can end this early. A line with
    // no info record leaves the slot active but blank.
    sp_Icon->SetName("");
    lb_Count->SetText("");
    const auto info = CiContainer<DiInfo>::Get(package->m_nProvideItem);
    if (!info) return;
    if (package->m_nPitemType == kGoodsLine) DrawGoods(*info);
    if (package->m_nPitemType == kItemLine) DrawItem(*info);
}

void IH_ItemBundle::DrawGoods(const DiInfo& info) {
    const auto goods = CSingleton<PVPServer::CTableItem_Goods>::Instance().GetRefCard(info.refID);
    if (!goods) return;
    Draw(info.largeIconName);
    if (goods->m_nType == kGoldGoods || goods->m_nType == kDiamondGoods)
        ScalePicture(kLargePictureScale);
    if (goods->m_nType == kEnergyGoods) ScalePicture(1);
}

void IH_ItemBundle::DrawItem(const DiInfo& info) {
    if (!CSingleton<PVPServer::CTableItem_Item>::Instance().GetRefCard(info.refID)) return;
    Draw(info.iconName);
    // An icon whose name contains "PVP" is drawn at 1.1 times its native size, any other item at
    // 0.6.
    ScalePicture(core::Contains(info.iconName, "PVP") ? kLeaguePictureScale : kLargePictureScale);
}

void IH_ItemBundle::Draw(const std::string& picture) {
    lb_Count->SetText(core::Format("x{0}", package->m_nProvideQuantity));
    sp_Icon->SetName(picture);
    sp_Icon->SetNativeSize();
}

void IH_ItemBundle::ScalePicture(float scale) {
    sp_Icon->object().SetLocalScale({scale, scale, 1});
}

void IH_ItemBundle::Clear() {
    package = nullptr;
    object().SetActive(false);
}

void IH_ItemBundle::OnClick_Slot() {
    if (!package) return;
    // Goods only get a brief notice; an item opens the preview window, by the line's own id and
    // not by refID.
    if (package->m_nPitemType == kGoodsLine)
        NL_Simple::ShowBriefText(kTextNoDetails, NL_Simple::kNoticeSeconds);
    if (package->m_nPitemType == kItemLine)
        LH_ShopUnit::Instance()->Show({LH_ShopUnit::Opentype::Challenge, package->m_nProvideItem});
}
