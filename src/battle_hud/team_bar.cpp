/*
 * Shows a team's identity, its Queen's life and a chat bubble. `SetHQ` stores the team and calls
 * `Init`, which picks the player or stage texts by game mode; `Refresh` then follows the life and
 * flashes on a change. The bubble runs apart from this, on a time that `SetChat` sets and `Update`
 * checks.
 */
#include "battle_hud/team_bar.h"

#include "app/developer/transparent_ui.h"
#include "app/game_manager.h"
#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/head_quarter.h"
#include "core/format.h"
#include "data/client/stage_records.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

namespace {

constexpr float kChatSeconds = 5;

}  // namespace

void IH_Team::Describe(engine::Schema<IH_Team>& schema) {
    FIELDS(pb_HP, go_Hit, lb_HP, lb_Chat, go_PVE, lb_Stage, lb_Step, go_PVP, lb_Nick, lb_Clan,
           sp_Clan, lb_Score);
}
REGISTER_COMPONENT(IH_Team);

void IH_Team::SetHQ(std::shared_ptr<BiHeadQuarter> hq) {
    Target = hq;
    Init();
}

void IH_Team::Init() {
    if (!Target) return;
    const bool versus = IsPvpMode(BiBattleInfo::GameMode);
    go_PVP->SetActive(versus);
    go_PVE->SetActive(!versus);
    // Outside PvP, one's own team still shows the player, and the other side shows the stage's
    // texts if there is a stage.
    if (versus || Target->Team == BiBattleInfo::GetMyTeamIndex()) {
        ShowPlayer();
    } else if (const auto& stage = BiBattleInfo::curStage) {
        lb_Stage->SetTextId(stage->explainIdx);
        lb_Step->SetTextId(stage->nameIdx);
    }
    go_Hit->SetActive(false);
    ShowLife();
}

void IH_Team::ShowPlayer() {
    lb_Nick->SetText(Target->Nick);
    // The name goes to both labels because `Init` activates only one of `go_PVP` and `go_PVE`.
    lb_Stage->SetText(Target->Nick);
    lb_Clan->SetText(QD::UI::ClanText(Target->Clan));
    MeGM::SetIcon(sp_Clan, Target->ClanMarkID);
    lb_Score->SetText(core::ToString(Target->Score));
}

void IH_Team::Refresh() {
    if (!Target) return;
    // The bar's value is read before and after the update, so any change flashes, a rise as well
    // as a loss.
    const float shown = pb_HP->Value();
    ShowLife();
    if (pb_HP->Value() == shown || TEMP_TransparentUI::IsCleared) return;
    // Off and on again restarts a flash that is still active.
    go_Hit->SetActive(false);
    go_Hit->SetActive(true);
}

void IH_Team::ShowLife() {
    pb_HP->SetValue(Target->GetNormalizedQueenLife());
    lb_HP->SetText(core::ToString(Target->GetQueenLife()));
}

void IH_Team::SetChat(int emoji) {
    lb_Chat->SetTextId(emoji);
    lb_Chat->object().Parent()->SetActive(true);
    // A new phrase moves the end on: one set at 12 hides once the time passes 17, even if an older
    // one was due sooner.
    chatHideTime = BiTimer::GetTime() + kChatSeconds;
}

void IH_Team::Update() {
    if (BiTimer::GetTime() > chatHideTime) lb_Chat->object().Parent()->SetActive(false);
}
