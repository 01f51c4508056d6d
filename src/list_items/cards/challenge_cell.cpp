/*
 * Runs a cell of the challenge deck editor that serves either as an inventory card or as a place
 * in the deck, told apart by bInven. A tap on an inventory card makes it the editor's current
 * card, and a tap on a deck place that accepts a drop moves that card there. The editor makes the
 * move and returns a result, which becomes a brief notice if it was refused. Bans and deck
 * membership decide whether the cell can be tapped.
 */
#include "list_items/cards/challenge_cell.h"

#include "core/log.h"
#include "data/client/card_records.h"
#include "engine/templates/schema.h"
#include "lobby/challenge/challenge_deck_edit.h"
#include "platform/analyzer.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"

namespace {

/// Above the editor, and gone by itself: the player has a countdown to beat.
void ShowRefusal(int text_id) {
    NL_Simple::ShowBriefText(text_id, NL_Simple::kNoticeSeconds, NL_Simple::SYSTEM);
}

}  // namespace

void IH_CardC::Describe(engine::Schema<IH_CardC>& schema) {
    schema.Inherit<OwnedCardCell>();
    FIELDS(go_Here, go_Ban);
    HANDLERS(OnTap_This, OnTap_Arrange);
}
REGISTER_COMPONENT(IH_CardC);

void IH_CardC::Clear() {
    ClearFace();
    // Names the base version because this class's own SetSelect, which ClearFace reaches, ignores
    // deck places and would leave them enlarged.
    OwnedCardCell::SetSelect(false);
    // Both flags are reset before SetState, which returns early while either of them is set.
    bInven = bBan = false;
    SetState(State::None);
    go_Ban->SetActive(false);
    bt_This->SetEnabled(true);
}

void IH_CardC::SetData(const OwnedCard& netData, bool inven) {
    if (!Hold(CardRecordOf(netData), netData)) return Clear();
    // Stored before RefreshEquipInfo, which reads it.
    bInven = inven;
    DrawCostAndLevel();
    RefreshEquipInfo();
}

void IH_CardC::RefreshEquipInfo() {
    if (!NetData) return;
    // Only an inventory card can count as taken; the same card in its deck place stays normal. A
    // ban also disables the tap but lifts the grey, leaving go_Ban to mark the cell.
    const bool taken = bInven && IsInMainDeck();
    bt_This->SetEnabled(!taken && !bBan);
    SetGreyed(taken && !bBan);
}

void IH_CardC::SetSelect(bool value) {
    if (bInven) OwnedCardCell::SetSelect(value);
}

void IH_CardC::SetState(State state) {
    // Inventory cards and banned places keep the state they had, so they are never newly marked as
    // a target.
    if (bInven || bBan) return;
    eState = state;
    go_Here->SetActive(IsDropTarget());
}

void IH_CardC::SetBanState(bool ban) {
    bBan = ban;
    go_Ban->SetActive(ban);
    RefreshEquipInfo();
}

void IH_CardC::OnTap_This() {
    LH_ChallengeDeckEdit& editor = *LH_ChallengeDeckEdit::Instance();
    if (bInven) return editor.SetCurrentCard(this, true);
    // Outside a move, a tap on a deck place is ignored quietly. In any other state a current card
    // with its record is expected, and its absence is logged.
    if (eState == State::None) return;
    const auto current = editor.CurrentCard;
    if (!current || !current->NetData) return core::LogError("[에러] : 잘못된 덱 스테이트");
    if (IsDropTarget())
        process_EquipResult(editor.MoveInvenToDeck(current->NetData, editor.GetDeckIndex(this)));
}

void IH_CardC::process_EquipResult(LH_Deck::EquipResult ret) {
    // A refused move stops here and is not reported to the analytics.
    if (const auto text = LH_Deck::RefusalText(ret)) return ShowRefusal(*text);
    if (LocalData) CiAnalyzer::Analyzer_Equip_Card(LocalData->refID);
}

void IH_CardC::OnTap_Arrange() {
    if (!NetData) return;
    // Names no place, unlike a tap on a deck cell, so the choice is left to the editor.
    const auto result = LH_ChallengeDeckEdit::Instance()->MoveInvenToDeck(NetData);
    if (const auto text = LH_Deck::RefusalText(result, true)) ShowRefusal(*text);
}
