/*
 * Shows a single large card for one of five purposes, chosen by the first argument of Show. Show
 * reduces the other argument to a table id and an enhancement count, fills the sheet, arranges the
 * groups and, for an enhancement or a new card, starts a timed routine. The enhancement routine
 * sends the request and waits until SetNetData hands over the answer. OpenType and NetData carry
 * the state between these steps, and Clear resets both and stops the routines.
 */
#include "lobby/deck/enhance_result.h"

#include "app/constants.h"
#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/format.h"
#include "data/client/calculator.h"
#include "engine/templates/schema.h"
#include "lobby/deck/card_sheet.h"
#include "net/protocol/battle/records.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int kTextDetails = 130098, kTextPicture = 200318;
constexpr float kRevealSeconds = 0.5f;
/// The card's height on the screen when no comparison needs the room below it.
constexpr float kLoweredCard = -81;
constexpr float kRowSpacing = 120;
/// Between the last row of stats and the energy cost.
constexpr float kCostGap = 20;

}  // namespace

void LH_EnhanceResult::Describe(engine::Schema<LH_EnhanceResult>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(sheet, go_Card, go_Cost, go_Enhance, go_Result, go_New, go_Info, bt_Close, bt_OK,
           bt_New);
    FIELDS(lb_CardName, lb_CardCost, lb_Btlabel, infoList, beforeValues, afterValues, newFXList,
           InfoUpdateTime, FXTime);
    FIELDS(tex_Back, img_Upgrade, img_Info);
    HANDLERS(OnClick_Close, OnClick_Card);
}
REGISTER_COMPONENT(LH_EnhanceResult);

void LH_EnhanceResult::Show(const Args& args) {
    IsProcessed = false;
    OpenType = args.Get<TYPE>(0);
    // Stays null for table ids and battle cards, which is how DrawLevel knows to leave out the
    // cooldown.
    NetData = nullptr;
    int ref_id = 0, enhance = 0;
    if (OpenType == NEW_CARD || OpenType == CARD_INFO) {
        ref_id = args.Get<int>(1);
    } else if (OpenType == ENHANCE_RESULT || OpenType == NETCARD_INFO) {
        NetData = args.Get<OwnedCard>(1);
        ref_id = NetData->nRefID;
        enhance = NetData->bEnhance;
    } else if (OpenType == BATTLECARD_INFO) {
        const auto card = args.Get<Protocol::CPVPPacket::PCardInfo>(1);
        ref_id = card.nRefID;
        enhance = card.bEnhance;
    } else {
        return;
    }
    // The steps below read the sheet's LocalData, so they run only once the sheet has accepted the
    // card.
    if (!sheet->SetCard(ref_id)) {
        if (OpenType == ENHANCE_RESULT) MeGM::ResponseWait()->Hide();
        return Clear();
    }
    lb_CardName->SetTextId(ref_id);
    DrawLevel(enhance);
    // Measures the stats on the sheet, so it comes after DrawLevel.
    PlaceCost();
    ArrangeGroups();
    NIWindow::Show(args);
    // Ends a routine left from an earlier Show, which could otherwise switch buttons in the new
    // display.
    StopAllRoutines();
    if (OpenType == ENHANCE_RESULT) StartRoutine(update_fx_enhance());
    if (OpenType == NEW_CARD) StartRoutine(update_fx_new());
}

void LH_EnhanceResult::Hide(const Args& args) {
    Clear();
    NIWindow::Hide(args);
}

void LH_EnhanceResult::Clear() {
    OpenType = NONE;
    NetData = nullptr;
    StopAllRoutines();
    sheet->Clear();
    for (const auto& group : {go_Card, go_Enhance, go_New, go_Info}) group->SetActive(false);
}

// Replaces the record and releases the routine that waits on answered_. For null, Hide follows in
// the same call and stops that routine, because enhance_result would read the empty NetData.
void LH_EnhanceResult::SetNetData(OwnedCard netData) {
    NetData = std::move(netData);
    answered_ = true;
    if (!NetData) Hide();
}

void LH_EnhanceResult::ArrangeGroups() {
    go_Card->SetLocalPosition({0, OpenType == ENHANCE_RESULT ? 0 : kLoweredCard, 0});
    go_Card->SetActive(true);
    tex_Back->SetName(OpenType == ENHANCE_RESULT ? img_Upgrade : img_Info);
    go_Enhance->SetActive(OpenType == ENHANCE_RESULT);
    go_Result->SetActive(false);
    go_New->SetActive(OpenType == NEW_CARD);
    go_Info->SetActive(IsInformation());
    // The information types can be closed at once. For the other two, the routines show this
    // button when they finish.
    bt_Close->object().SetActive(IsInformation());
    bt_OK->object().SetActive(false);
    // Information opens on the back of the card and the rest on the front. The label names the
    // side that the next tap will bring.
    sheet->ShowSide(!IsInformation());
    lb_Btlabel->SetTextId(IsInformation() ? kTextPicture : kTextDetails);
}

void LH_EnhanceResult::DrawLevel(int enhance) {
    sheet->DrawLevel(enhance);
    if (NetData) sheet->DrawCooldown(enhance);
    lb_CardCost->SetText(core::ToString(CiCalculator::GetCost(*sheet->LocalData, enhance)));
}

void LH_EnhanceResult::PlaceCost() {
    // The sheet lies at the middle of the card's group, as the cost does.
    const float top = toolkit::WidgetBounds(*go_Cost).max.y;
    engine::Vec3 at = go_Cost->LocalPosition();
    // The laid-out height is remembered on the first call only. Later calls find the group where
    // this method last put it, and reading that would let it sink further each time.
    if (!cost_at_) cost_at_ = at.y;
    // The lower of two heights wins. With a laid-out height of -200, stats ending at -190 and a
    // group reaching 30 above its origin, -190 - 20 - 30 gives -240. Stats ending at -100 would
    // give -150, so the group stays at -200.
    at.y = std::min(*cost_at_, sheet->StatsBottom() - kCostGap - top);
    go_Cost->SetLocalPosition(at);
}

engine::Routine LH_EnhanceResult::update_fx_enhance() {
    MeGM::ResponseWait()->Show(true);
    // Reset before the request goes out, so that an earlier answer does not count and the new one
    // is not lost.
    answered_ = false;
    NiProxy_C2G::Request_C_G_ENHANCE_START(NetData->oiCardIdx);
    co_await engine::RealSeconds(InfoUpdateTime);
    // The comparison waits for both the time and the answer. With the default times and an answer
    // after 2 seconds, it appears at 2 seconds and the buttons 1.7 seconds later.
    co_await engine::Until([this] { return answered_; });
    enhance_result();
    co_await engine::RealSeconds(FXTime - InfoUpdateTime);
    bt_Close->object().SetActive(true);
    bt_OK->object().SetActive(true);
    MeGM::ResponseWait()->Hide();
}

engine::Routine LH_EnhanceResult::update_fx_new() {
    MeGM::ResponseWait()->Show(true);
    // Grade 1 takes the first effect. A grade beyond the list takes the last one, so grade 6 with
    // four effects gives index 3.
    const int shown = std::clamp(sheet->LocalData->grade - 1, 0, core::Count(newFXList) - 1);
    engine::ActivateOnly(newFXList, shown);
    bt_New->object().SetActive(true);
    co_await engine::RealSeconds(kRevealSeconds);
    bt_Close->object().SetActive(true);
    MeGM::ResponseWait()->Hide();
}

void LH_EnhanceResult::enhance_result() {
    const DiCard& card = *sheet->LocalData;
    // NetData is the changed card by now, so this is the new count and `enhance - 1` the old one.
    // For a count of 3, the level goes from 3 to 4, and the costs compared are those of counts 2
    // and 3.
    const int enhance = NetData->bEnhance;
    DrawLevel(enhance);
    // The level shown is one more than the count of enhancements.
    Compare(kLevelRow, core::ToString(enhance),
            enhance >= QD::CONST::MaxEnhance ? "MAX" : core::ToString(enhance + 1));
    Compare(kCostRow, core::ToString(CiCalculator::GetCost(card, enhance - 1)),
            core::ToString(CiCalculator::GetCost(card, enhance)));
    Compare(kCooldownRow, core::ToString(CiCalculator::GetCool(card, enhance - 1)),
            core::ToString(CiCalculator::GetCool(card, enhance)));
    // The row's texts are set even for a card without a cooldown, and the row is then hidden.
    infoList[kCooldownRow]->SetActive(sheet->HasCooldown());
    go_Result->SetActive(true);
    IsProcessed = true;
}

void LH_EnhanceResult::Compare(Row row, const std::string& before, const std::string& after) {
    // Centres the visible rows around 0: three lie at 120, 0 and -120, and two at 60 and -60.
    const float top = sheet->HasCooldown() ? kRowSpacing : kRowSpacing / 2;
    infoList[row]->SetLocalPosition({0, top - static_cast<float>(row) * kRowSpacing, 0});
    beforeValues[row]->SetText(before);
    afterValues[row]->SetText(after);
}

// The card can be turned in every type, but only the information types change the label.
void LH_EnhanceResult::OnClick_Card() {
    sheet->ShowSide(!sheet->IsFrontShown());
    if (IsInformation()) lb_Btlabel->SetTextId(sheet->IsFrontShown() ? kTextDetails : kTextPicture);
}
