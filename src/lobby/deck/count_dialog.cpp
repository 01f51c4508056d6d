/*
 * Turns a slider position into a count and sends the request to sell or decompose that many. Show
 * fixes the type, and Refresh then keeps only the matching record, by which the later steps tell
 * the two cases apart. Each move of the slider recomputes the count and the yield shown, and the
 * confirm button sends the last count computed.
 */
#include "lobby/deck/count_dialog.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "data/client/card_records.h"
#include "data/item/item_tables.h"
#include "data/item/manufacture_tables.h"
#include "data/table/singleton.h"
#include "engine/templates/schema.h"
#include "list_items/cards/card_cell_base.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"

namespace {

constexpr int kTextSell = 222000, kTextChooseCount = 222001, kTextGold = 167001;
constexpr int kTextBreakTitle = 232000, kTextChooseCopies = 232001, kTextBreak = 160009;
constexpr int kTextParticles = 313130;
constexpr const char* kGoldColor = "[EAD6B1FF]";
constexpr const char* kChosenColor = "[4F95EFFF]";
/// The requests carry the count in 16 bits.
constexpr int kLargestCount = std::numeric_limits<int16_t>::max();

}  // namespace

void LH_DlgBreak::Describe(engine::Schema<LH_DlgBreak>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Title, lb_Msg, lb_Count, lb_TypeName, lb_Result, lb_OK, sl_Count, sp_TypeIcon);
    HANDLERS(OnScroll_Count, OnTap_OK, OnTap_Close);
}
REGISTER_COMPONENT(LH_DlgBreak);

void LH_DlgBreak::Show(const Args& args) {
    openType = args.Get<TYPE>(0);
    // An unknown type leaves before the window is opened.
    if (openType != CARD_BREAK && openType != ITEM_SELL) return;
    const bool selling = openType == ITEM_SELL;
    lb_Title->SetTextId(selling ? kTextSell : kTextBreakTitle);
    lb_Msg->SetTextId(selling ? kTextChooseCount : kTextChooseCopies);
    lb_OK->SetTextId(selling ? kTextSell : kTextBreak);
    sp_TypeIcon->SetName(selling ? QD::UI::CURRENCY_Gold : QD::UI::IC_Particle);
    lb_TypeName->SetText(QD::SB::Make(selling ? kTextGold : kTextParticles, kGoldColor));
    // Refresh chooses the record by openType, so the type must be set before it.
    Refresh(args);
    NIWindow::Show(args);
}

void LH_DlgBreak::Refresh(const Args& args) {
    NetCard = openType == CARD_BREAK ? args.Get<decltype(NetCard)>(1) : nullptr;
    NetItem = openType == ITEM_SELL ? args.Get<decltype(NetItem)>(1) : nullptr;
    sl_Count->SetValue(0);
    // Called directly, so that the count and labels are reset even if setting the slider raises no
    // event.
    OnScroll_Count();
}

// An item's yield comes from its own table row, a card's from the decomposition row for its grade.
int64_t LH_DlgBreak::YieldOfOne() const {
    if (NetItem) {
        const auto item =
            CSingleton<PVPServer::CTableItem_Item>::Instance().GetRefCard(NetItem->nRefID);
        return item ? item->m_nProvideQuantity : 0;
    }
    const auto card = CardRecordOf(NetCard);
    const auto parts =
        card ? CSingleton<PVPServer::CTableItemDecomposition>::Instance().Find(card->grade)
             : nullptr;
    return parts ? parts->m_sCount : 0;
}

void LH_DlgBreak::OnScroll_Count() {
    const int owned = NetItem ? NetItem->nCount : NetCard ? NetCard->sCount : 0;
    // Rounds down: half of 7 copies is 3.5 and gives 3, and all 7 need the slider at its end. With
    // 40000 owned the count stops at 32767, while the label still shows 40000 as the total.
    Count =
        core::FloorToInt(sl_Count->Value() * static_cast<float>(std::min(owned, kLargestCount)));
    lb_Count->SetText(
        QD::SB::Make("{0}{1}{2}/{3}", kChosenColor, Count, QD::UI::TC_C3DDFFFF, owned));
    // The product is formed in 64 bits: 32767 items at 100000 each make 3276700000, more than a
    // 32-bit int holds.
    lb_Result->SetText(core::ToString(YieldOfOne() * Count));
}

void LH_DlgBreak::OnTap_OK() {
    if (!NetItem && !NetCard) return;
    // At zero the dialog stays open and just asks for a count.
    if (Count == 0) return NL_Simple::ShowBriefText(kTextChooseCount, NL_Simple::kNoticeSeconds);
    Hide();
    // The wait overlay is up before the request leaves; this method does not take it down.
    MeGM::ResponseWait()->Show();
    if (NetItem) return NiProxy_C2G::Request_C_G_ARMORY_SELL(NetItem->oiItemIdx, Count);
    NiProxy_C2G::Request_C_G_DECOMPOSITION_START(NetCard->oiCardIdx, Count);
}
