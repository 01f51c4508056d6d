/*
 * Holds an owned card together with its table record and draws the cell's face from the two. A
 * derived cell calls Hold first and goes on only if it succeeds, because the cost, level and
 * upgrade methods use both records unchecked. ClearFace drops the records and the selection look.
 * Whether a card can be enhanced is worked out anew from the records on each call, so a redraw
 * follows any change in them.
 */
#include "list_items/cards/card_cell_base.h"

#include "app/constants.h"
#include "data/client/calculator.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/card_icon.h"
#include "lobby/deck/card_info_popup.h"
#include "lobby/deck/deck_editor.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/widget_styling.h"

namespace {

constexpr int kTextDetails = 200292, kTextEnhance = 130080;
constexpr float kSelectedScale = 1.1f;
constexpr int kDepthsPerCell = 10, kSelectedDepth = 20;

}  // namespace

std::shared_ptr<DiCard> CardRecordOf(const OwnedCard& card) {
    return card ? CiContainer<DiCard>::Get(card->nRefID) : nullptr;
}

void OwnedCardCell::Describe(engine::Schema<OwnedCardCell>& schema) {
    FIELDS(bt_This, sp_Icon, sp_Type, lb_Cost, lb_Level, wg_Info, wg_Select);
    // A cell may lack these two. Such a cell must not call UpgradeButton or DrawUpgradeButton,
    // which use them unchecked.
    OPTIONAL_FIELDS(bt_Func1, lb_Func1);
}

void OwnedCardCell::SetSelect(bool value) {
    const float scale = value ? kSelectedScale : 1;
    wg_Info->object().SetLocalScale({scale, scale, 1});
    resetDepth(*wg_Info, value);
    wg_Select->object().SetActive(value);
}

void OwnedCardCell::resetDepth(toolkit::Widget& parent, bool isHigh) {
    // The remainder gives back a widget's own depth within the cell, so repeated calls do not add
    // up: 7 becomes 27 when selected, stays 27 if selected again, and returns to 7. This needs own
    // depths from 0 to 9. Inactive widgets are included so that they are at the right depth if
    // shown later.
    for (auto* widget :
         parent.object().GetAllInChildren<toolkit::Widget>(engine::Include::Inactive))
        widget->SetDepth(widget->Depth() % kDepthsPerCell + (isHigh ? kSelectedDepth : 0));
}

bool OwnedCardCell::IsInMainDeck() const {
    return NetData &&
           NetData->sDeck.Get(NiStub_G2C::UserInfo->sMainDeck, NiStub_G2C::kNotInDeck) >= 0;
}

engine::Object& OwnedCardCell::UpgradeButton() const { return bt_Func1->object(); }

bool OwnedCardCell::Hold(std::shared_ptr<DiCard> localData, OwnedCard netData) {
    // Tested before anything is stored, so on false the cell still holds its former card and the
    // caller has to clear it.
    if (!localData || !netData) return false;
    LocalData = std::move(localData);
    NetData = std::move(netData);
    ShowCardIcon(*sp_Icon, *sp_Type, LocalData);
    return true;
}

void OwnedCardCell::ClearFace() {
    LocalData = nullptr;
    NetData = nullptr;
    ShowEmptyCardIcon(*sp_Icon, *sp_Type);
    lb_Cost->SetText("");
    lb_Cost->SetAlpha(0);
    lb_Level->SetText("");
    // A virtual call: a derived cell's own SetSelect runs here and may choose to do nothing.
    SetSelect(false);
}

void OwnedCardCell::SetGreyed(bool grey) {
    const engine::Color tint = grey ? QD::UI::MC_84_85_92_255 : engine::Color();
    QD::UI::SetWidgetColor(bt_This->object(), tint);
    QD::UI::SetWidgetColorAll(wg_Info->object(), tint);
}

int OwnedCardCell::Cost() const { return CiCalculator::GetCost(*LocalData, NetData->bEnhance); }

void OwnedCardCell::DrawCostAndLevel() {
    lb_Cost->SetText(core::ToString(Cost()));
    lb_Cost->SetAlpha(1);
    lb_Level->SetText(QD::UI::GetLevelByCardEnhacne(LocalData->grade, NetData->bEnhance));
}

std::optional<int> OwnedCardCell::NeededCopies() const {
    if (NetData->bEnhance >= QD::CONST::MaxEnhance) return std::nullopt;
    // The count is looked up for the level to be reached, so a card at level 3 asks for that of
    // level 4. A negative answer means that there is none.
    const int need = CiCalculator::GetNeedCount(*LocalData, NetData->bEnhance + 1);
    return need < 0 ? std::nullopt : std::optional(need);
}

bool OwnedCardCell::IsReadyToEnhance() const {
    const std::optional<int> need = NeededCopies();
    // The first test asks whether a count exists, not whether it is above zero, so a need of 0 is
    // met. With a need of 10, ten copies are enough and nine are not.
    return need && NetData->sCount >= *need;
}

void OwnedCardCell::DrawUpgradeButton(const char* ready_sprite) {
    // The button is shown either way; only its sprite and caption tell enhancing from plain
    // details.
    const bool ready = IsReadyToEnhance();
    QD::UI::SetUIButtonSprite(*bt_Func1, ready ? ready_sprite : QD::UI::SN_button_01);
    lb_Func1->SetTextId(ready ? kTextEnhance : kTextDetails);
}

void OwnedCardCell::OpenDetails() const { LH_Deck::Instance()->dlg_CardD->Show({NetData, false}); }
