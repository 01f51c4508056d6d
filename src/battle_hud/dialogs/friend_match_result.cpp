/*
 * Fills in both players, the winner's plate and the time at once, then lets `Present` reveal the
 * effects and finally the buttons. Training alone offers a retry, which also decides where the
 * exit button stands and where leaving leads.
 */
#include "battle_hud/dialogs/friend_match_result.h"

#include "app/sound_manager.h"
#include "battle_client/battle_info.h"
#include "engine/templates/schema.h"
#include "list_items/rewards/result_panels.h"
#include "toolkit/widgets/label.h"

namespace {

constexpr float kExitBesideRetryX = 170;

bool IsTraining() { return BiBattleInfo::GameMode == NetDefine::GAME_MODE::SINGLE_TRAINING; }

}  // namespace

void DH_PVPF::Describe(engine::Schema<DH_PVPF>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(go_ResultFX, go_PlateFX, go_RetryBtn, go_ExitBtn);
    FIELDS(lb_Outcome, lb_Time, it_Left, it_Right, it_Winner);
    HANDLERS(OnClick_Exit, OnClick_Retry);
}
REGISTER_COMPONENT(DH_PVPF);

void DH_PVPF::Show(const Args& args) {
    const BattleOutcome outcome(args);
    isBlockWindow = true;
    // `Present` switches these on again one by one, so each showing has to start with them off.
    for (const auto& later : {go_ResultFX, go_PlateFX, go_RetryBtn, go_ExitBtn})
        later->SetActive(false);
    NIWindow::Show(args);
    PlayResultSound(CiSoundMgr::kDraw);

    const auto &own = outcome.packet->ResultInfo, &other = outcome.packet->OtherResultInfo;
    const bool draw = NetDefine::GAME_RESULT::TIE == outcome.packet->bGameResult;
    it_Left->SetData(own);
    it_Right->SetData(other);
    // A win passes 1 to the left and 0 to the right, a loss the reverse. A draw with `isWin` false
    // passes 1 to both, and the winner's plate, though filled, is hidden below.
    it_Left->SetAlpha(outcome.isWin || draw);
    it_Right->SetAlpha(!outcome.isWin);
    it_Winner->SetData(outcome.isWin ? own : other);
    it_Winner->object().SetActive(!draw);
    lb_Outcome->SetText(WinnerHeadline(draw));
    lb_Time->SetText(PlayTimeText());
    go_ExitBtn->SetLocalPosition(
        {IsTraining() ? kExitBesideRetryX : 0, go_ExitBtn->LocalPosition().y, 0});
    StartRoutine(Present());
}

engine::Routine DH_PVPF::Present() {
    go_ResultFX->SetActive(true);
    co_await LightPlates(go_PlateFX);
    // `LightPlates` takes two seconds, so neither button can be pressed before then.
    go_RetryBtn->SetActive(IsTraining());
    go_ExitBtn->SetActive(true);
}

void DH_PVPF::OnClick_Exit() {
    LeaveBattle(IsTraining() ? QD::StayWhere::PVP_PVP : QD::StayWhere::Lobby);
}

void DH_PVPF::OnClick_Retry() { RetryBattle(); }
