// The player's own clan: its notice, its join condition, the master's functions and the mission.
#pragma once

#include <optional>

#include "list_items/clan/clan_display.h"
#include "net/protocol/game/clan_messages.h"

namespace toolkit {
class Button;
class ProgressBar;
struct Prompt;
}  // namespace toolkit

class GH_ClanInfo : public engine::Component {
public:
    using Clan = NetworkLib::Shared<Protocol::CGamePacket::CClanInfo>;
    using Mission = NetworkLib::Shared<Protocol::CGamePacket::CClanMission>;

    void Clear(bool deactive);
    /// It shares both records with the screen. Without either it is hidden.
    void SetData(const Clan& clan, const Mission& mission, bool active);
    void RefreshJoinCondition();
    void SetClanMissionRewardResult(const Protocol::CGamePacket::G_C_CLAN_MISSION_REWARD& packet);

    static void Describe(engine::Schema<GH_ClanInfo>& schema);

    engine::Ref<toolkit::Label> lb_Notice;

private:
    void Update() override;
    void PollNoticeEdit();
    /// Reloads the screen, once, when the time is up.
    void CountDown();

    void RefreshMasterFunc();
    void RefreshMissionInfo();
    void ClearMission();
    void ShowProgress();
    void ShowRewards();
    /// When the mission ends or, between two, when the next begins. None in an unknown state.
    std::optional<core::DateTime> Deadline() const;

    void OnClick_History();
    void OnClick_Leave();
    void OnClick_Notice();
    void OnClick_JoinCondition();
    void OnClick_MissionInfo() { go_ClanMissionInfo->SetActive(true); }
    void OnClick_MissionInfoClose() { go_ClanMissionInfo->SetActive(false); }
    void OnClick_CurrentCube();
    void OnClick_NextCube();
    void OnClick_Receive();
    void OnClick_ClanBattle();

    Clan NetClan;
    Mission NetMission;
    /// The box in which a new notice is being typed.
    std::shared_ptr<const toolkit::Prompt> currentKeyboard;
    /// The whole seconds that the countdown showed last.
    std::optional<int64_t> prevCheckSeconds;
    /// Whether this mission's time has been seen to run. Only then does its end reload the screen:
    /// a mission that is over when it arrives, as on a device whose clock runs ahead of the
    /// server's, would otherwise be asked for again without end.
    bool countsDown = false;

    engine::Ref<toolkit::Sprite> sp_Icon, sp_CurrentCube, sp_NextCube;
    engine::Ref<toolkit::Label> lb_ClanName, lb_ClanScore, lb_ConditionExplain, lb_MemberCount;
    std::vector<engine::Ref<toolkit::Label>> joinConditions;
    engine::Ref<engine::Object> go_MasterFunc, go_ClanMissionInfo;
    engine::Ref<toolkit::Label> lb_MyMissionState, lb_TimeState, lb_RemainTime, lb_MissionPoint;
    engine::Ref<toolkit::Label> lb_CurrentCount, lb_Next, lb_Receive;
    engine::Ref<toolkit::ProgressBar> pb_MissionProgress;
    engine::Ref<toolkit::Button> bt_Receive;
};
