/*
 * Draws an owned card with its copies counted against the number needed, and passes taps to the
 * deck editor. SetData has Hold take the two records first, because the refreshes and the taps do
 * nothing while NetData is null. A change of level or count goes through RefreshData, a change of
 * the main deck through RefreshEquipInfo.
 */
#include "list_items/cards/collection_cell.h"

#include "engine/templates/schema.h"
#include "lobby/deck/deck_editor.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"

void IH_CardH::Describe(engine::Schema<IH_CardH>& schema) {
    schema.Inherit<OwnedCardCell>();
    FIELDS(go_Full, pb_Count, sp_Count, lb_Count);
    HANDLERS(OnTap_This, OnTap_Upgrade, OnTap_Arrange);
}
REGISTER_COMPONENT(IH_CardH);

void IH_CardH::Clear() {
    ClearFace();
    UseCost = 0;
    pb_Count->SetValue(0);
    lb_Count->SetText("");
    go_Full->SetActive(false);
}

void IH_CardH::SetData(std::shared_ptr<DiCard> localData, OwnedCard netData) {
    if (!Hold(std::move(localData), std::move(netData))) return Clear();
    DrawLevel(QD::UI::SN_button_03);
    RefreshEquipInfo();
}

void IH_CardH::RefreshData() {
    if (NetData) DrawLevel(QD::UI::SN_button_02);
}

// Reads NetData unchecked, so callers make sure that a card is held.
void IH_CardH::DrawLevel(const char* ready_sprite) {
    UseCost = Cost();
    DrawCostAndLevel();
    DrawUpgradeButton(ready_sprite);
    const bool ready = IsReadyToEnhance();
    const std::optional<int> need = NeededCopies();
    go_Full->SetActive(ready);
    sp_Count->SetName(!need ? spn_bar_deck_03 : ready ? spn_bar_deck_02 : spn_bar_deck_01);
    // An empty `need` does not compare greater than 0, so a maxed card gets a full bar and a need
    // of 0 is never divided by. With 5 copies of 20 the bar stands at 0.25 and the label reads
    // 5/20.
    pb_Count->SetValue(need > 0 ? static_cast<float>(NetData->sCount) / *need : 1);
    lb_Count->SetText(need ? QD::SB::Make("{0}/{1}", NetData->sCount, *need) : "MAX");
}

void IH_CardH::RefreshEquipInfo() {
    if (NetData) SetGreyed(IsInMainDeck());
}

void IH_CardH::OnTap_This() {
    if (NetData) LH_Deck::Instance()->SetCurrentCard(this);
}

void IH_CardH::OnTap_Upgrade() {
    if (NetData) OpenDetails();
}

void IH_CardH::OnTap_Arrange() {
    if (!NetData) return;
    const LH_Deck::EquipResult result = LH_Deck::Instance()->MoveInvenToDeck(NetData);
    if (const auto text = LH_Deck::RefusalText(result, true))
        NL_Simple::ShowBriefText(*text, NL_Simple::kNoticeSeconds);
}
