/*
 * Draws one deck slot and answers taps according to SlotState and the editor's CurrentCard. In
 * state None a tap makes a filled slot the current card; in the other states it can undo that
 * choice or move the current card in. The outcome of a move goes to process_EquipResult, which
 * shows a refusal or, on success, closes the details popup.
 */
#include "list_items/cards/deck_cell.h"

#include "core/log.h"
#include "data/client/card_records.h"
#include "engine/templates/schema.h"
#include "list_items/cards/collection_cell.h"
#include "lobby/deck/card_info_popup.h"
#include "platform/analyzer.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"
#include "ui/ui_constants.h"

namespace {

constexpr float kFrameHeight = 303, kFrameHeightWithButton = 394;
/// An empty slot keeps a label with a text, which is all but invisible.
constexpr char kEmptyCost[] = ".";
constexpr float kEmptyCostAlpha = 0.01f;

}  // namespace

void IH_CardD::Describe(engine::Schema<IH_CardD>& schema) {
    schema.Inherit<OwnedCardCell>();
    FIELDS(sp_Select, go_Upgrade, go_Here);
    HANDLERS(OnTap_This, OnTap_Func1);
}
REGISTER_COMPONENT(IH_CardD);

void IH_CardD::Clear() {
    ClearFace();
    lb_Cost->SetText(kEmptyCost);
    lb_Cost->SetAlpha(kEmptyCostAlpha);
    SetState(State::None);
    go_Upgrade->SetActive(false);
}

// A null card counts as an ordinary empty slot and clears without a log entry, unlike a pair of
// records that Hold turns down.
void IH_CardD::SetData(const OwnedCard& netData) {
    if (!netData) return Clear();
    SetData(CardRecordOf(netData), netData);
}

void IH_CardD::SetData(std::shared_ptr<DiCard> localData, OwnedCard netData) {
    if (!Hold(std::move(localData), std::move(netData))) {
        core::LogInfo("[에러] : 데이터에 문제가 있어..");
        return Clear();
    }
    RefreshData();
    go_Here->SetActive(false);
}

void IH_CardD::SetData(const IH_CardH& card) { SetData(card.LocalData, card.NetData); }

void IH_CardD::RefreshData() {
    if (!NetData) return;
    DrawCostAndLevel();
    DrawUpgradeButton(QD::UI::SN_button_03);
    go_Upgrade->SetActive(IsReadyToEnhance());
}

void IH_CardD::SetState(State state) {
    SlotState = state;
    go_Here->SetActive(state == State::Active);
}

void IH_CardD::SetFuncEnable(bool value) {
    sp_Select->SetHeight(value ? kFrameHeightWithButton : kFrameHeight);
    bt_Func1->object().SetActive(value);
}

void IH_CardD::SetSelect(bool value) {
    // The button and the taller frame, 394 instead of 303, appear if the details popup is closed.
    // Deselecting leaves that choice alone, as the next selection makes it anew.
    if (value) SetFuncEnable(!LH_Deck::Instance()->dlg_CardD->IsOpen());
    OwnedCardCell::SetSelect(value);
}

// The order of the tests matters: once None is ruled out there has to be a current card with data,
// and the later branches rely on `current` being set.
void IH_CardD::OnTap_This() {
    LH_Deck& editor = *LH_Deck::Instance();
    const IH_CardBase_Barrack* current = editor.CurrentCard.get();
    if (SlotState == State::None) {
        if (NetData) editor.SetCurrentCard(this);
    } else if (!current || !current->NetData) {
        core::LogError("[에러] : 잘못된 덱 스테이트");
    } else if (current == this) {
        // A second tap on the selected slot drops the selection.
        editor.SetCurrentCard(nullptr);
    } else if (SlotState == State::Active && dynamic_cast<const IH_CardH*>(current)) {
        // The current card can also be another deck slot. The cast lets through cards of the owned
        // list alone, so in that case the tap moves nothing.
        process_EquipResult(editor.MoveInvenToDeck(current->NetData, editor.GetDeckIndex(this)));
    }
}

void IH_CardD::process_EquipResult(LH_Deck::EquipResult ret) {
    if (const auto text = LH_Deck::RefusalText(ret))
        return NL_Simple::ShowBriefText(*text, NL_Simple::kNoticeSeconds);
    // A failure that has no text ends here in silence, without the analytics event.
    if (ret != LH_Deck::EquipResult::Success) return;
    if (LocalData) CiAnalyzer::Analyzer_Equip_Card(LocalData->refID);
    LH_DlgCardD& details = *LH_Deck::Instance()->dlg_CardD;
    if (details.IsOpen()) details.Hide();
}

void IH_CardD::OnTap_Func1() {
    if (!NetData) return;
    OpenDetails();
    // The details are open now, so the frame shrinks back around the card.
    SetFuncEnable(false);
}
