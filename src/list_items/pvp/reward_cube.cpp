/*
 * Runs a reward slot as a small state machine. SetData picks the state from the record, Enter
 * shows the matching one of five objects, and Update refreshes the countdown until the opening
 * time is reached and the slot turns to OPEN. A click is answered according to the current state:
 * with a question, a price or the opened cube. SetData and Clear keep NetData set in every state
 * but EMPTY, and the countdown and the clicks rely on that.
 */
#include "list_items/pvp/reward_cube.h"

#include "app/game_manager.h"
#include "core/clock.h"
#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "lobby/shop/cube_preview.h"
#include "lobby/shop/cube_result.h"
#include "toolkit/toolkit.h"
#include "ui/popups/cost_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/text_builder.h"
#include "ui/time_texts.h"

namespace {

constexpr int kTextHours = 220269;
constexpr int kSecondsPerDiamond = NetDefine::PVP_REWARD::EXCHANGE_RATE * 60;

}  // namespace

void IH_RewardP::Describe(engine::Schema<IH_RewardP>& schema) {
    FIELDS(sp_Icon, go_Empty, go_Ready, go_Lock, go_Active, go_Open, go_FX);
    FIELDS(lb_ReadyTime, lb_LockTime, lb_ActiveTime, lb_ActiveCost);
    HANDLERS(OnClick_This);
}
REGISTER_COMPONENT(IH_RewardP);

// Rounds up by adding one less than the divisor. At 600 seconds a diamond, 601 seconds give 1200 /
// 600 = 2, and 600 seconds give 1199 / 600 = 1. Less than a whole second costs 0, and a negative
// time is raised to 0 first.
int64_t IH_RewardP::CostToOpen(core::TimeSpan remaining) {
    const int64_t whole_seconds = std::max<int64_t>(remaining.ticks / core::kTicksPerSecond, 0);
    return (whole_seconds + kSecondsPerDiamond - 1) / kSecondsPerDiamond;
}

void IH_RewardP::Enter(STATE state) {
    currentState = state;
    go_Empty->SetActive(state == STATE::EMPTY);
    go_Ready->SetActive(state == STATE::READY);
    go_Lock->SetActive(state == STATE::LOCK);
    go_Active->SetActive(state == STATE::ACTIVE);
    go_Open->SetActive(state == STATE::OPEN);
}

void IH_RewardP::Clear() {
    NetData = nullptr;
    sp_Icon->SetName("");
    Enter(STATE::EMPTY);
}

void IH_RewardP::SetData(const Cube& netData, bool ready) {
    if (!netData) return Clear();
    NetData = netData;
    if (const auto info = CiContainer<DiInfo>::Get(netData->nItemID))
        MeGM::SetIcon(sp_Icon, info->iconName);

    if (netData->bActive) {
        Enter(STATE::ACTIVE);
        // Called at once, so that the labels need not wait for the next Update and a cube whose
        // time is already up goes straight to OPEN.
        return func_active();
    }
    // The integer division below drops the remainder: a sWaitTime of 90 is shown as 1.
    Enter(ready ? STATE::READY : STATE::LOCK);
    (ready ? lb_ReadyTime : lb_LockTime)
        ->SetText(QD::SB::Make(kTextHours, netData->sWaitTime / 60));
}

void IH_RewardP::Update() {
    if (currentState == STATE::ACTIVE) func_active();
}

void IH_RewardP::func_active() {
    const core::TimeSpan remaining = NetData->dtOpenTime - core::Clock::Now();
    // Leaving ACTIVE also ends the calls from Update.
    if (remaining.ticks <= 0) return Enter(STATE::OPEN);
    lb_ActiveCost->SetText(std::to_string(CostToOpen(remaining)));
    lb_ActiveTime->SetText(QD::UI::GetRemainTimeMsg(remaining));
}

void IH_RewardP::OnClick_This() {
    switch (currentState) {
        case STATE::EMPTY: return;
        case STATE::READY:
            return NL_YN::Instance()->Show({NL_YN::Q_PVP_ACTIVATE_CUBE, NetData->rewardIdx});
        case STATE::LOCK:
            return LH_Cost::Instance()->Show({LH_Cost::TYPE::OPEN_PVP_CUBE_OTHER, NetData});
        case STATE::ACTIVE:
            return LH_Cost::Instance()->Show({LH_Cost::TYPE::OPEN_PVP_CUBE_NOW, NetData});
        case STATE::OPEN:
            MeGM::ResponseWait()->Show();
            return LH_ShopResult::Instance()->Show(
                {LH_ShopUnit::Opentype::PVPReward, NetData, false});
    }
}
