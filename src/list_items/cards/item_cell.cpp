/*
 * Shows an item's icon and count, and hands a tap to the warehouse. SetData empties the cell first
 * and stores the two records after both table lookups have succeeded, so a set NetData means that
 * the cell was drawn in full. RefreshData then rewrites the count alone.
 */
#include "list_items/cards/item_cell.h"

#include "app/game_manager.h"
#include "core/log.h"
#include "data/client/info_records.h"
#include "data/item/item_tables.h"
#include "data/table/singleton.h"
#include "engine/templates/schema.h"
#include "lobby/deck/warehouse.h"
#include "toolkit/toolkit.h"
#include "ui/ui_constants.h"

void IH_Item::Describe(engine::Schema<IH_Item>& schema) {
    FIELDS(sp_Icon, sp_Type, lb_Count);
    HANDLERS(OnTap_This);
}
REGISTER_COMPONENT(IH_Item);

void IH_Item::Clear() {
    NetData = nullptr;
    LocalData = nullptr;
    sp_Icon->SetName("");
    sp_Type->SetName(QD::UI::IT_NormalCard);
    lb_Count->SetText("");
}

void IH_Item::SetData(NetworkLib::Shared<Protocol::CGamePacket::CInvenItemInfo> netData) {
    Clear();
    if (!netData) return;
    const auto item =
        CSingleton<PVPServer::CTableItem_Item>::Instance().GetRefCard(netData->nRefID);
    if (!item) return;
    const auto info = CiContainer<DiInfo>::Get(netData->nRefID);
    // The id is still read from `netData` here, which is moved from further down.
    if (!info) return core::LogError("[에러] : 아이템 정보가 없음 - {}", netData->nRefID);
    LocalData = item;
    NetData = std::move(netData);
    MeGM::SetIcon(sp_Icon, info->iconName);
    RefreshData();
}

// Needs a held item, as NetData is not checked.
void IH_Item::RefreshData() { lb_Count->SetText(core::ToString(NetData->nCount)); }

void IH_Item::OnTap_This() {
    if (NetData) LH_Warehouse::Instance()->SelectItem(this);
}
