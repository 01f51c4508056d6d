/*
 * Shows a clan and its mission, and turns the panel's buttons into popups and server requests.
 * `SetData` stores both records before it calls the refresh methods, which read them from
 * `NetClan` and `NetMission`; a reward reply changes only the stored mission's state and redraws
 * that part. `Update` does two independent jobs: it polls the notice prompt for an answer and
 * counts down to the mission's deadline. When a running countdown reaches zero, the mission is
 * dropped and the clan is requested again, so the cube and reward buttons do nothing until new
 * data arrives.
 */
#include "lobby/clan/panels/info_panel.h"

#include "app/game_manager.h"
#include "app/word_checker.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "lobby/clan/clan_screen.h"
#include "lobby/clan/join_condition.h"
#include "lobby/shop/cube_preview.h"
#include "net/define/economy_enums.h"
#include "toolkit/controls/prompt.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/text_builder.h"
#include "ui/time_texts.h"
#include "ui/ui_constants.h"
#include "ui/wait_indicator.h"

using namespace Protocol::CGamePacket;
using QD::SB;
using MissionState = NetDefine::CLAN_MISSION_STATE;

namespace {

constexpr int kTextPoints = 220241, kTextRewardCount = 220210, kTextNextReward = 220204;
constexpr int kTextCollect = 200037, kTextCollected = 200203, kTextNotYetAvailable = 180156;
constexpr int kTextEditNotice = 314566;

struct MissionTexts {
    int state;
    /// What the time counts to.
    int deadline;
};
/// By `CLAN_MISSION_STATE`.
constexpr MissionTexts kMissionTexts[] = {
    {220273, 220201}, {220239, 220202}, {220238, 220202}, {220240, 220203}, {220240, 220203}};

bool IsCube(uint8_t reward_type) { return reward_type == NetDefine::REWARD_GOODS_TYPE::ITEM; }

/// False, with a blank picture, for any reward but a known cube.
bool ShowCube(toolkit::Sprite& sprite, uint8_t reward_type, int item_id) {
    // A reward that is not an item and an item id without a record both end as null, so one test
    // covers the two cases.
    const auto info = IsCube(reward_type) ? CiContainer<DiInfo>::Get(item_id) : nullptr;
    sprite.SetName(info ? info->iconName : QD::UI::IC_EmptyCube);
    return info != nullptr;
}

void PreviewCube(uint8_t reward_type, int item_id) {
    if (IsCube(reward_type))
        LH_ShopUnit::Instance()->Show({LH_ShopUnit::Opentype::ClanMission, item_id});
}

}  // namespace

void GH_ClanInfo::Describe(engine::Schema<GH_ClanInfo>& schema) {
    FIELDS(sp_Icon, lb_ClanName, lb_ClanScore, joinConditions, lb_ConditionExplain, lb_Notice);
    FIELDS(lb_MemberCount, go_MasterFunc, go_ClanMissionInfo, lb_MyMissionState, lb_TimeState);
    FIELDS(lb_RemainTime, pb_MissionProgress, lb_MissionPoint, sp_CurrentCube, lb_CurrentCount);
    FIELDS(sp_NextCube, lb_Next, bt_Receive, lb_Receive);
    HANDLERS(OnClick_History, OnClick_Leave, OnClick_Notice, OnClick_JoinCondition);
    HANDLERS(OnClick_MissionInfo, OnClick_MissionInfoClose, OnClick_CurrentCube, OnClick_NextCube);
    HANDLERS(OnClick_Receive, OnClick_ClanBattle);
}
REGISTER_COMPONENT(GH_ClanInfo);

void GH_ClanInfo::Clear(bool deactive) {
    // Once the prompt is forgotten, an answer typed into it later is not picked up.
    currentKeyboard = nullptr;
    NetClan = nullptr;
    NetMission = nullptr;
    MeGM::SetIcon(sp_Icon, 0);
    for (const auto& label :
         {lb_ClanName, lb_ClanScore, lb_ConditionExplain, lb_Notice, lb_MemberCount})
        label->SetText("");
    for (const auto& badge : joinConditions) badge->object().SetActive(false);
    go_MasterFunc->SetActive(false);
    // The mission help stays as the player left it, through tab changes and reloads alike.
    ClearMission();
    if (deactive) object().SetActive(false);
}

void GH_ClanInfo::SetData(const Clan& clan, const Mission& mission, bool active) {
    if (!clan || !mission) return Clear(true);
    NetClan = clan;
    NetMission = mission;
    MeGM::SetIcon(sp_Icon, clan->nMarkId);
    lb_ClanName->SetText(clan->strClanName);
    lb_ClanScore->SetText(core::ToString(clan->nClanPvpPoint));
    lb_Notice->SetText(clan->strMsg);
    lb_MemberCount->SetText(MemberCountText(clan->nMemCnt));
    RefreshJoinCondition();
    RefreshMasterFunc();
    RefreshMissionInfo();
    if (active) object().SetActive(true);
}

void GH_ClanInfo::RefreshJoinCondition() {
    if (!NetClan) return;
    const NetDefine::CLAN_JOIN_COND condition{NetClan->bJoinCondition};
    ExplainCondition(*lb_ConditionExplain, condition);
    ShowConditionBadge(joinConditions, condition);
}

void GH_ClanInfo::RefreshMasterFunc() {
    // For another clan, the master's functions and the member count keep their visibility.
    // `NetClan` is not checked for null here, so call this only once `SetData` has stored it.
    if (!LH_Clan::CheckOwnClan(*NetClan)) return;
    const bool is_master =
        NiStub_G2C::UserInfo->bUserClanState == NetDefine::USER_CLAN_STATE::MASTER;
    go_MasterFunc->SetActive(is_master);
    lb_MemberCount->object().SetActive(!is_master);
}

// The mission

void GH_ClanInfo::SetClanMissionRewardResult(const G_C_CLAN_MISSION_REWARD& packet) {
    if (!NetMission) return;
    // The record is shared, so its other holders see the new state too.
    NetMission->bClanMissionState = packet.bClanMissionState;
    RefreshMissionInfo();
}

std::optional<core::DateTime> GH_ClanInfo::Deadline() const {
    // The state also indexes `kMissionTexts`, so this check guards both uses: with five entries,
    // states 0 to 4 pass, and 5 yields no deadline, which makes `RefreshMissionInfo` return before
    // its lookup.
    if (!NetMission || NetMission->bClanMissionState >= std::size(kMissionTexts)) return {};
    return NetMission->bClanMissionState == MissionState::NONE ? NetMission->dtNextMissionOpenTIme
                                                               : NetMission->dtCurMissionCloseTIme;
}

void GH_ClanInfo::ClearMission() {
    // An empty value differs from any number of seconds, so the next `CountDown` with a deadline
    // rewrites the label.
    prevCheckSeconds.reset();
    countsDown = false;
    for (const auto& label : {lb_MyMissionState, lb_TimeState, lb_RemainTime, lb_MissionPoint,
                              lb_CurrentCount, lb_Next})
        label->SetText("");
    pb_MissionProgress->SetValue(0);
    sp_CurrentCube->SetName(QD::UI::IC_EmptyCube);
    sp_NextCube->SetName(QD::UI::IC_EmptyCube);
    // `ShowRewards` hides this label once a mission is over, so it has to be turned on again for
    // the next.
    lb_CurrentCount->object().SetActive(true);
    bt_Receive->object().SetActive(false);
}

void GH_ClanInfo::RefreshMissionInfo() {
    const auto deadline = Deadline();
    if (!deadline) return;
    ClearMission();
    const MissionTexts& texts = kMissionTexts[NetMission->bClanMissionState];
    lb_MyMissionState->SetTextId(texts.state);
    lb_TimeState->SetTextId(texts.deadline);
    lb_RemainTime->SetText(QD::UI::GetRemainTimeMsg(*deadline - core::Clock::Now()));
    // Between missions only the wait for the next one is shown; progress and rewards stay cleared.
    if (NetMission->bClanMissionState == MissionState::NONE) return;
    ShowProgress();
    ShowRewards();
}

void GH_ClanInfo::ShowProgress() {
    const int points = NetMission->nPoint, goal = NetMission->nMaxPoint;
    // The cast prevents integer division: 30 of 120 points gives 0.25 rather than 0. A goal of 0
    // gives an empty bar instead of a division by zero.
    pb_MissionProgress->SetValue(goal > 0 ? static_cast<float>(points) / goal : 0);
    lb_MissionPoint->SetText(SB::Make(kTextPoints, points, goal));
}

void GH_ClanInfo::ShowRewards() {
    const CClanMission& mission = *NetMission;
    if (ShowCube(*sp_CurrentCube, mission.bCurRewardType, mission.nCurRewardRefID)) {
        lb_CurrentCount->SetText(
            SB::Make(kTextRewardCount, mission.nRewardNum, mission.nRewardMaxNum));
    }
    if (ShowCube(*sp_NextCube, mission.bNextRewardType, mission.nNextRewardRefID))
        lb_Next->SetTextId(kTextNextReward);

    // While the mission runs, the reward count shows and the button is hidden. In `RECEIVE` the
    // button replaces the count and can be pressed; in `DONE` it stays visible but disabled, with
    // the other text.
    const bool collectable = mission.bClanMissionState == MissionState::RECEIVE;
    const bool over = collectable || mission.bClanMissionState == MissionState::DONE;
    lb_CurrentCount->object().SetActive(!over);
    bt_Receive->object().SetActive(over);
    bt_Receive->SetEnabled(collectable);
    lb_Receive->SetTextId(collectable ? kTextCollect : kTextCollected);
}

// Every frame

void GH_ClanInfo::Update() {
    PollNoticeEdit();
    CountDown();
}

void GH_ClanInfo::PollNoticeEdit() {
    using Status = toolkit::Prompt::Status;
    if (!currentKeyboard || currentKeyboard->status == Status::Open) return;
    // Taken out before it is handled, so that one answer is dealt with once and the notice button
    // can open a new prompt, even after a cancel.
    const auto answer = std::exchange(currentKeyboard, nullptr);
    if (answer->status == Status::Cancelled) return core::LogInfo("ClanNoticeChange : Cancel");
    const std::string notice = CiWordChecker::GetReplacedWord_Normal(answer->text);
    core::LogInfo("ClanNoticeChange : {} -> {}", answer->text, notice);
    // The filtered text goes to a confirmation popup; nothing is sent to the server from here.
    NL_YN::Instance()->Show({NL_YN::Q_CLAN_MODI_NOTICE, notice});
}

void GH_ClanInfo::CountDown() {
    const auto deadline = Deadline();
    if (!deadline) return;
    const core::TimeSpan remaining = std::max(*deadline - core::Clock::Now(), core::TimeSpan{});
    const int64_t seconds = remaining.ticks / core::kTicksPerSecond;
    // Whole seconds are compared, so the label is not rewritten on each frame: 59.9 and 59.1
    // seconds left both give 59, and only the drop to 58 sets the text again.
    if (std::exchange(prevCheckSeconds, seconds) != seconds)
        lb_RemainTime->SetText(QD::UI::GetRemainTimeMsg(remaining));
    if (remaining.ticks > 0) {
        countsDown = true;
        return;
    }
    if (!countsDown) return;
    // Without a mission `Deadline` returns nothing, so the following frames stop early and the
    // request goes out once. Only this panel's reference is dropped.
    NetMission = nullptr;
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CLAN_ENTER();
}

// Buttons

void GH_ClanInfo::OnClick_History() {
    MeGM::ResponseWait()->Show(/*silent=*/true);
    NiProxy_C2G::Request_C_G_CLAN_HISTORY();
}

void GH_ClanInfo::OnClick_Leave() {
    if (NetClan) NL_YN::Instance()->Show({NL_YN::Q_CLAN_QUIT, NetClan});
}

void GH_ClanInfo::OnClick_Notice() {
    // A prompt still held blocks a second one; `PollNoticeEdit` lets go of it once it is no longer
    // open.
    if (!currentKeyboard)
        currentKeyboard =
            toolkit::Prompt::Open({.title = QD::SB::Make(kTextEditNotice), .multiline = true});
}

void GH_ClanInfo::OnClick_JoinCondition() {
    if (NetClan) LH_ClanJoinCondition::Instance()->Show({NetClan->bJoinCondition});
}

void GH_ClanInfo::OnClick_CurrentCube() {
    if (NetMission) PreviewCube(NetMission->bCurRewardType, NetMission->nCurRewardRefID);
}

void GH_ClanInfo::OnClick_NextCube() {
    if (NetMission) PreviewCube(NetMission->bNextRewardType, NetMission->nNextRewardRefID);
}

// The mission's state is not tested here; `ShowRewards` enables the button only in `RECEIVE`.
void GH_ClanInfo::OnClick_Receive() {
    if (!NetMission) return;
    MeGM::ResponseWait()->Show(/*silent=*/true);
    NiProxy_C2G::Request_C_G_CLAN_MISSION_REWARD();
}

void GH_ClanInfo::OnClick_ClanBattle() { NL_Simple::ShowText(kTextNotYetAvailable); }
