/*
 * Shows one owned card on a two-sided sheet and leads to its enhancement. Show and RefreshData
 * both pass through DrawLevel, which first works out the level, copies and gold as flags; the
 * labels, the button sprite and the tap on the right button then read those flags instead of
 * computing them again. The decomposition effect runs as a routine that holds isBlockWindow, which
 * keeps the panel from closing and makes the result wait for the effect's end.
 */
#include "lobby/deck/card_info_popup.h"

#include "app/constants.h"
#include "app/game_manager.h"
#include "data/client/calculator.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "lobby/deck/card_sheet.h"
#include "lobby/deck/deck_editor.h"
#include "lobby/deck/enhance_result.h"
#include "lobby/home/top_bar.h"
#include "lobby/shop/shop_screen.h"
#include "net/protocol/game/manufacture_messages.h"
#include "toolkit/toolkit.h"
#include "ui/popups/gain_popup.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"
#include "ui/widget_styling.h"
#include "ui/widgets/effect_holder.h"

namespace {

using QD::SB;

constexpr int kTextPicture = 200318, kTextDetails = 200319, kTextEnhance = 130080;
constexpr int kTextAtMaximum = 180180, kTextTooFewCopies = 180094;
constexpr const char* kLackingColor = "[FF6C6CFF]";
constexpr float kPauseBeforeResult = 0.2f;

// The particle object belongs to NUFX, so this panel only switches it on and off.
engine::Object& BreakEffect() { return *NUFX::Instance()->fx_MakeParticle; }

}  // namespace

void LH_DlgCardD::Describe(engine::Schema<LH_DlgCardD>& schema) {
    FIELDS(sheet, go_InputBlock, lb_CurrentCount, lb_NextCount, lb_Money, lb_MaxEnhance);
    FIELDS(lb_CardCost, lb_NextCardCost, lb_CurrentCardCost, bt_Money, fxTime);
    FIELDS(bt_Left, lb_Left, bt_Right, lb_Right);
    HANDLERS(OnTap_Left, OnTap_Right, OnTap_Card, OnTap_Close, OnTap_Gold);
}
REGISTER_COMPONENT(LH_DlgCardD);

// The card is drawn before the object is activated, so the previous card is not seen first.
void LH_DlgCardD::Show(const Args& args) {
    NP_Top::Instance()->object().SetActive(false);
    Refresh(args.Get<OwnedCard>(0), args.Get<bool>(1));
    object().SetActive(true);
}

void LH_DlgCardD::Hide() {
    if (isBlockWindow) return;
    object().SetActive(false);
    NetData = nullptr;
    NP_Top::Instance()->object().SetActive(true);
    LH_Deck::Instance()->SetCurrentCard(nullptr);
}

// Without this reset, a panel deactivated in mid-effect could come back with Hide still refusing
// to close it.
void LH_DlgCardD::OnDisable() { isBlockWindow = false; }

// DrawLevel has to precede SetBackInfo, whose button sprite depends on the flags set there. A null
// card, or one that the sheet cannot load, empties the panel instead.
void LH_DlgCardD::Refresh(OwnedCard netData, bool keepCurrentSide) {
    if (!netData || !sheet->SetCard(netData->nRefID)) return Clear();
    NetData = std::move(netData);
    DrawLevel();
    SetBackInfo(keepCurrentSide && IsFrontSide);
}

void LH_DlgCardD::Clear() {
    NetData = nullptr;
    IsFrontSide = true;
    sheet->Clear();
}

// For a change of level or count on the same card: the sheet keeps its records, picture and side,
// so SetCard is not called again.
void LH_DlgCardD::RefreshData() {
    if (!NetData) return;
    DrawLevel();
    RefreshButtonState();
    LH_Deck::Instance()->RefreshDeckState();
}

void LH_DlgCardD::DrawLevel() {
    RefreshEnhanceState();
    sheet->DrawLevel(currEnhance);
    sheet->DrawCooldown(currEnhance);
    DrawRequirements();
}

// Reads the sheet's record and NetData unchecked, so it may run only after SetCard has succeeded.
// The needs are those of the next level: a card at 3 is measured against the count and price for
// 4.
void LH_DlgCardD::RefreshEnhanceState() {
    const DiCard& card = *sheet->LocalData;
    currEnhance = NetData->bEnhance;
    nextEnhance = currEnhance + 1;
    isMaxEnhance = currEnhance >= QD::CONST::MaxEnhance;
    hasEnoughCard = NetData->sCount >= CiCalculator::GetNeedCount(card, nextEnhance);
    const int price = CiCalculator::GetNeedGold(card, nextEnhance);
    // A negative price counts as not affordable, and is tested before the cast would turn it into
    // a huge unsigned number.
    hasEnoughGold = price >= 0 && NiStub_G2C::MyGold_RP.Value() >= static_cast<uint64_t>(price);
}

void LH_DlgCardD::DrawRequirements() {
    const DiCard& card = *sheet->LocalData;
    // Only when the next level can be bought at once does the panel compare the current and next
    // cost; otherwise the single cost label stands alone.
    const bool affordable = !isMaxEnhance && hasEnoughCard && hasEnoughGold;
    const std::string cost = core::ToString(CiCalculator::GetCost(card, currEnhance));
    lb_CardCost->SetText(cost);
    lb_CardCost->object().SetActive(!affordable);
    lb_NextCardCost->object().SetActive(affordable);
    bt_Money->object().SetActive(!isMaxEnhance);
    lb_MaxEnhance->object().SetActive(isMaxEnhance);
    if (isMaxEnhance) {
        lb_CurrentCount->SetText(core::ToString(NetData->sCount));
        lb_NextCount->SetText("/MAX");
        return;
    }
    // With 12 copies owned and 10 needed, the two labels read 12 and /10, the first in the colour
    // for enough copies.
    lb_CurrentCount->SetText(SB::Make(
        "{0}{1}", hasEnoughCard ? QD::UI::TC_00CEDBFF : QD::UI::TC_FFFFFFFF, NetData->sCount));
    lb_NextCount->SetText(SB::Make("/{0}", CiCalculator::GetNeedCount(card, nextEnhance)));
    lb_Money->SetText(SB::Make("{0}{1:n0}", hasEnoughGold ? QD::UI::TC_99A3BBFF : kLackingColor,
                               CiCalculator::GetNeedGold(card, nextEnhance)));
    if (!affordable) return;
    lb_CurrentCardCost->SetText(cost);
    lb_NextCardCost->SetText(core::ToString(CiCalculator::GetCost(card, nextEnhance)));
    sheet->DrawNextCooldown(nextEnhance);
}

// True shows the front, whatever the name suggests. The buttons are redrawn as well, since the
// left one changes its meaning with the side.
void LH_DlgCardD::SetBackInfo(bool isFront) {
    IsFrontSide = isFront;
    sheet->ShowSide(isFront);
    RefreshButtonState();
}

void LH_DlgCardD::RefreshButtonState() {
    LeftState = IsFrontSide ? ButtonState::Info : ButtonState::Back;
    RightState = ButtonState::Enhance;
    bt_Left->SetEnabled(true);
    bt_Right->SetEnabled(true);
    lb_Left->SetTextId(IsFrontSide ? kTextDetails : kTextPicture);
    lb_Right->SetTextId(kTextEnhance);
    // Gold is left out on purpose of the sprite's condition: with enough copies but too little
    // gold the button looks available, and a tap offers to buy gold.
    QD::UI::SetUIButtonSprite(*bt_Right, !isMaxEnhance && hasEnoughCard ? QD::UI::SN_button_03
                                                                        : QD::UI::SN_button_03_off);
}

void LH_DlgCardD::OnTap_Left() {
    if (LeftState == ButtonState::Info) {
        SetBackInfo(false);
    } else if (LeftState == ButtonState::Back) {
        SetBackInfo(true);
    }
}

// The obstacles are tested in turn, so just the first is reported: maximum level, then copies,
// then gold. The wait overlay goes up before the result window is asked to show the enhancement.
void LH_DlgCardD::OnTap_Right() {
    if (!NetData || RightState != ButtonState::Enhance) return;
    if (isMaxEnhance) return NL_Simple::ShowBriefText(kTextAtMaximum, NL_Simple::kNoticeSeconds);
    if (!hasEnoughCard)
        return NL_Simple::ShowBriefText(kTextTooFewCopies, NL_Simple::kNoticeSeconds);
    if (!hasEnoughGold) return NL_YN::Instance()->Show({NL_YN::Q_BUY_GOLD});
    MeGM::ResponseWait()->Show();
    LH_EnhanceResult::Instance()->Show({LH_EnhanceResult::ENHANCE_RESULT, NetData});
}

void LH_DlgCardD::OnTap_Gold() {
    NUStack::PopAll();
    LH_Shop::Instance()->Show({LH_Shop::Category::Gold});
}

// Any running effect is stopped first, so two never overlap. A stopped routine does not reach its
// own last lines, hence the particles and the flag are reset here when nothing new starts.
void LH_DlgCardD::Play_FX(bool value) {
    effect_.Stop();
    if (value) {
        effect_ = StartRoutine(PlayBreakEffect());
    } else {
        BreakEffect().SetActive(false);
        isBlockWindow = false;
    }
}

engine::Routine LH_DlgCardD::PlayBreakEffect() {
    isBlockWindow = true;
    go_InputBlock->SetActive(true);
    co_await engine::NextFrame();
    BreakEffect().SetActive(true);
    co_await engine::Seconds(fxTime);
    BreakEffect().SetActive(false);
    go_InputBlock->SetActive(false);
    isBlockWindow = false;
}

void LH_DlgCardD::Result_Break(BreakReply packet) {
    StartRoutine(ShowBreakResult(std::move(packet)));
}

// The reply is taken by value because the routine goes on after its caller has returned; a
// reference could dangle across the waits. With no effect running, the first wait has nothing to
// hold it.
engine::Routine LH_DlgCardD::ShowBreakResult(BreakReply packet) {
    MeGM::ResponseWait()->Show();
    co_await engine::Until([this] { return !isBlockWindow; });
    co_await engine::Seconds(kPauseBeforeResult);
    LH_GetItem::Instance()->Show({LH_GetItem::BREAK, packet});
    // The panel may have lost its card during the waits, so NetData is tested again.
    if (NetData) lb_CurrentCount->SetText(core::ToString(NetData->sCount));
    RefreshButtonState();
    MeGM::ResponseWait()->Hide();
}
