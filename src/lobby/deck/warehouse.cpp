/*
 * Lists the player's items and offers the action that belongs to the selected one. Refresh fills
 * the rows from the cached inventory, SelectItem copies a row's record into the details, and
 * OnTap_Execute acts on SelectedItem. Opening and closing the window both drop the selection.
 */
#include "lobby/deck/warehouse.h"

#include "core/log.h"
#include "data/client/info_records.h"
#include "data/item/item_tables.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/item_cell.h"
#include "lobby/shop/shop_screen.h"
#include "platform/analyzer.h"
#include "toolkit/toolkit.h"
#include "ui/list_fill.h"
#include "ui/notice_badge.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"

namespace {

using NetDefine::ITEM_FUNCTION;

constexpr int kTextSell = 200039, kTextUse = 200040, kTextMake = 221000, kTextSelectOne = 200087;

// An empty result makes SelectItem hide the action button. The cases match those in OnTap_Execute,
// so a new function has to be added in both places.
std::optional<int> ActionText(ITEM_FUNCTION function) {
    switch (function) {
        case ITEM_FUNCTION::USE: return kTextUse;
        case ITEM_FUNCTION::SELL: return kTextSell;
        case ITEM_FUNCTION::PRODUCT: return kTextMake;
        default: return std::nullopt;
    }
}

// The row is hidden but stays in itemList, so both callers reposition the grid afterwards.
void PutAway(IH_Item& row) {
    row.Clear();
    row.object().SetActive(false);
}

}  // namespace

void LH_Warehouse::Describe(engine::Schema<LH_Warehouse>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(sp_Icon, sp_Type, lb_Count, lb_ItemName, lb_ItemExplain, lb_Action, bt_Action, sv_Items,
           gd_Items);
    HANDLERS(OnTap_Execute, OnClick_Close);
}
REGISTER_COMPONENT(LH_Warehouse);

void LH_Warehouse::Show(const Args& args) {
    // Refresh selects SelectedItem again, so it is emptied first to open the window with no
    // details.
    SelectedItem = nullptr;
    NIWindow::Show(args);
    Refresh();
    CiAnalyzer::Analyzer_Menu_Warehouse();
}

void LH_Warehouse::Hide(const Args& args) {
    SelectedItem = nullptr;
    NIWindow::Hide(args);
}

// The notice is cleared when the window is disabled, not when it opens.
void LH_Warehouse::OnDisable() { NUNew::Clear(NUNew::TYPE::WAREHOUSE, 0); }

void LH_Warehouse::Refresh() {
    FillList(itemList, NiStub_G2C::ItemInven, gd_Items->object(),
             [](IH_Item& row, const auto& item) {
                 // A record may remain in the inventory with a count of 0, and it must not show as
                 // an item.
                 if (item->nCount < 1) return PutAway(row);
                 row.SetData(item);
             });
    // The details are emptied first because SelectItem returns early for a missing or empty row
    // and would leave the old texts standing.
    ClearInfo();
    SelectItem(SelectedItem);
    gd_Items->Reposition();
    sv_Items->ResetPosition();
}

void LH_Warehouse::RefreshItem(
    const NetworkLib::Shared<Protocol::CGamePacket::CInvenItemInfo>& netData) {
    if (!IsShown() || !netData) return;
    // Rows are found by their record. One that no row holds is only logged, and the details are
    // emptied all the same.
    const engine::Ref<IH_Item> row = FindRow(itemList, netData);
    if (!row) {
        core::LogError("[에러] : 인벤에 없는 아이템의 갱신 요청이 들어옴.. : {}", netData->nRefID);
    } else if (netData->nCount < 1) {
        PutAway(*row);
    } else {
        row->RefreshData();
    }
    gd_Items->Reposition();
    // This hides the action button as well, so the player has to select a row again before acting,
    // even if another item was the one that changed.
    ClearInfo();
}

void LH_Warehouse::SelectItem(engine::Ref<IH_Item> item) {
    // A row without a record or table entry is ignored, and the earlier selection stays.
    if (!item || !item->NetData || !item->LocalData) return;
    SelectedItem = item;
    const auto info = CiContainer<DiInfo>::Get(item->NetData->nRefID);
    if (!info) return;
    sp_Icon->SetName(item->sp_Icon->Name());
    sp_Type->SetName(QD::UI::IT_NormalCard);
    lb_Count->SetText(core::ToString(item->NetData->nCount));
    lb_ItemName->SetTextId(item->NetData->nRefID);
    // The item's provided quantity is passed along with the id of the explanation text.
    lb_ItemExplain->SetText(QD::SB::Make(info->explainID, item->LocalData->m_nProvideQuantity));
    const std::optional<int> action = ActionText(item->LocalData->m_Function);
    if (action) lb_Action->SetTextId(*action);
    // For an item without an action the label keeps its last text, which is hidden along with the
    // button.
    bt_Action->object().SetActive(action.has_value());
}

void LH_Warehouse::ClearInfo() {
    sp_Icon->SetName(QD::UI::IC_Empty);
    sp_Type->SetName(QD::UI::IT_EmptyCard);
    lb_Count->SetText("");
    lb_ItemName->SetTextId(kTextSelectOne);
    lb_ItemExplain->SetText("");
    bt_Action->object().SetActive(false);
}

void LH_Warehouse::OnTap_Execute() {
    if (!SelectedItem || !SelectedItem->LocalData) return;
    switch (SelectedItem->LocalData->m_Function) {
        // The question about using an item takes the row, while the one about selling takes the
        // row's record, so the two arguments cannot be swapped.
        case ITEM_FUNCTION::USE: return NL_YN::Instance()->Show({NL_YN::Q_USE_ITEM, SelectedItem});
        case ITEM_FUNCTION::SELL:
            return NL_YN::Instance()->Show({NL_YN::Q_SELL_ALL, SelectedItem->NetData});
        case ITEM_FUNCTION::PRODUCT: return LH_Shop::Instance()->Show({LH_Shop::Category::Lab});
        default: return;
    }
}
