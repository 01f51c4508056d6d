/*
 * Shows the pause menu and, for `PVE`, tells the battle server to pause on `Show` and to resume on
 * `Hide`. `openType` carries the choice from one to the other, and also decides whether `Update`
 * writes the countdown.
 */
#include "battle_hud/dialogs/pause_dialog.h"

#include "battle_client/battle_info.h"
#include "battle_hud/dialogs/settings_dialog.h"
#include "connection/battle_proxy.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/text_builder.h"

using NetDefine::GAME_MODE;

namespace {

constexpr int kTextGiveUp = 200052;
constexpr float kButtonsAboveTimer = 235;

std::string CountdownText(float seconds) {
    if (seconds <= 0) return "--.--";
    const auto left = core::TimeSpan::FromSeconds(seconds);
    // 7.25 seconds gives 07 and 25. The cap matters at 999 milliseconds, where 99.9 would round to
    // a three-digit 100.
    const float hundredths = std::min(static_cast<float>(left.Milliseconds()) * 0.1f, 99.0f);
    return QD::SB::Make("{0:00}.[ff3c00ff]{1:00}", left.Seconds(), hundredths);
}

}  // namespace

void DH_Pause::Describe(engine::Schema<DH_Pause>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(Tr_Button, GO_PVETimer, lb_Time, lb_QuitMsg);
    HANDLERS(OnClick_Close, OnClick_Setting, OnClick_Exit);
}
REGISTER_COMPONENT(DH_Pause);

void DH_Pause::Show(const Args& args) {
    NIWindow::Show(args);
    openType = args.Get<TYPE>(0);
    if (openType == PVE) NiProxy_C2PVP::Send_C_PVP_GAME_PAUSE(true);

    const bool has_timer = openType == PVE && BiBattleInfo::GameMode == GAME_MODE::SINGLE;
    Tr_Button->SetLocalPosition({0, has_timer ? kButtonsAboveTimer : 0, 0});
    GO_PVETimer->SetActive(has_timer);
    lb_QuitMsg->SetText(CiTextContainer::Get(kTextGiveUp));
    // Writes the countdown right away, so that the text of an earlier showing isn't seen first.
    Update();
}

void DH_Pause::Hide(const Args& args) {
    NIWindow::Hide(args);
    if (openType == PVE) NiProxy_C2PVP::Send_C_PVP_GAME_PAUSE(false);
}

void DH_Pause::Update() {
    if (openType == PVE) lb_Time->SetText(CountdownText(BiBattleInfo::BattleCancelTime));
}

void DH_Pause::OnClick_Setting() { DH_Setting::Instance()->Show(); }

void DH_Pause::OnClick_Exit() { NL_YN::AskToLeave(BiBattleInfo::GameMode); }
