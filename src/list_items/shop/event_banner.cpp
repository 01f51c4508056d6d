/*
 * Takes an offer through three stages: SetData fills in the texts, LoadPicture fetches the picture
 * and reveals the banner, and Update counts down and clears it at the end. `isInitialized` marks
 * the last stage. When the banner appears or runs out, the shop is told to lay out its cubes
 * again.
 */
#include "list_items/shop/event_banner.h"

#include "app/game_manager.h"
#include "data/item/item_tables.h"
#include "engine/templates/schema.h"
#include "lobby/shop/shop_screen.h"
#include "toolkit/toolkit.h"
#include "ui/popups/yes_no_popup.h"

void IH_EventBanner::Describe(engine::Schema<IH_EventBanner>& schema) {
    FIELDS(wg_Banner, lb_Title, lb_Desc, lb_Price, lb_Time, tx_Banner);
    HANDLERS(OnClick_Banner);
}
REGISTER_COMPONENT(IH_EventBanner);

void IH_EventBanner::SetData(const NetworkLib::Shared<Protocol::CGamePacket::CBanner>& banner) {
    Clear();
    const auto row = FindShopRow(banner->RefID);
    if (!row) return;
    NetData = banner;
    lb_Title->SetTextId(row->m_NameIndex);
    lb_Desc->SetTextId(row->m_nExplainIndex);
    lb_Price->SetText(StorePriceText(*row));
    if (IsActiveAndEnabled()) StartRoutine(LoadPicture());
}

void IH_EventBanner::Clear() {
    // Stops a picture still loading for the previous offer, which would otherwise reveal the
    // banner after this reset.
    StopAllRoutines();
    NetData = nullptr;
    isInitialized = false;
    countdown_.Reset();
    wg_Banner->object().SetActive(false);
}

// The shop may have opened on another tab, where no picture can load.
void IH_EventBanner::OnEnable() {
    if (NetData && !isInitialized) StartRoutine(LoadPicture());
}

engine::Routine IH_EventBanner::LoadPicture() {
    co_await MeGM::SetBannerTexture(NetData->ImageUrl, tx_Banner);
    wg_Banner->object().SetActive(true);
    isInitialized = true;
    LH_Shop::Instance()->Reposition_Cube();
}

void IH_EventBanner::Update() {
    // This class sets `isInitialized` only while it holds NetData, so testing it first guards the
    // read of EndTime.
    if (!isInitialized || countdown_.Show(NetData->EndTime, *lb_Time)) return;
    Clear();
    LH_Shop::Instance()->Reposition_Cube();
}

void IH_EventBanner::OnClick_Banner() {
    if (!NetData || !RequireStoreProducts()) return;
    NL_YN::Instance()->Show({NL_YN::Q_SHOP_BUY_CASH, NetData->RefID, NetData->BannerIdx});
}
