/*
 * Fills the player plates and plays the result of a match step by step. SetData on a win or loss
 * panel first resets everything through Prepare, then starts a routine that lights the plates,
 * shows the figures in turn and ends in Finish. A win also fills the experience, counts the gold
 * and opens the reward. League points and the reward appear only in ranked matches, which IsRanked
 * reads from the shared battle mode.
 */
#include "list_items/rewards/result_panels.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "battle_client/battle_info.h"
#include "battle_hud/dialogs/experience_meter.h"
#include "battle_hud/dialogs/pvp_result.h"
#include "engine/templates/schema.h"
#include "list_items/rewards/reward_tile.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

using engine::Routine;
using engine::Seconds;

namespace {

constexpr float kLoserAlpha = 0.5f;
constexpr float kSecondsPerFigure = 0.2f;
constexpr float kRewardSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(IH_PVEWin);
REGISTER_COMPONENT(IH_PVELose);

void IH_User::Describe(engine::Schema<IH_User>& schema) {
    FIELDS(sp_Clan, lb_Nick, lb_Clan, lb_Score);
}
REGISTER_COMPONENT(IH_User);

void IH_User::SetData(const Protocol::CPVPPacket::PResultUserInfo& netUser) {
    MeGM::SetIcon(sp_Clan, int{netUser.sClanMark});
    lb_Nick->SetText(netUser.strNickName);
    lb_Clan->SetText(QD::UI::ClanText(netUser.strClanName));
    lb_Score->SetText(std::to_string(netUser.nPvpPoint));
}

void IH_User::Clear() {
    MeGM::SetIcon(sp_Clan, /*clan_mark_id=*/0);
    for (const auto& label : {lb_Nick, lb_Clan, lb_Score}) label->SetText("");
}

void IH_User::SetAlpha(bool isWin) {
    object().Get<toolkit::Widget>()->SetAlpha(isWin ? 1 : kLoserAlpha);
}

void MatchResultPanel::Describe(engine::Schema<MatchResultPanel>& schema) {
    FIELDS(go_PlateFX, go_Score, bt_Exit, it_Left, it_Right, lb_PlayTime, lb_prePoint, lb_getPoint,
           lb_curPoint);
}

bool MatchResultPanel::IsRanked() { return BiBattleInfo::GameMode == NetDefine::GAME_MODE::PVP; }

// Has to run before the panel starts its own routine: StopAllRoutines ends a reveal left over from
// an earlier result, and would end the new one too. The exit button is hidden here until Finish
// brings it back.
void MatchResultPanel::Prepare(const BattleOutcome& outcome, float exit_y) {
    StopAllRoutines();
    go_PlateFX->SetActive(false);
    go_Score->SetActive(IsRanked());
    for (const auto& label : {lb_prePoint, lb_getPoint, lb_curPoint}) label->SetText("");
    bt_Exit->SetActive(false);
    bt_Exit->SetLocalPosition({0, exit_y, 0});
    it_Left->SetData(outcome.packet->ResultInfo);
    it_Right->SetData(outcome.packet->OtherResultInfo);
    lb_PlayTime->SetText(PlayTimeText());
}

// The earlier score is worked out from the new one: 1200 points after a gain of 15 show as 1185,
// +15 and 1200. Without a win no plus is added, and a negative change brings its own sign: 1200
// after -10 shows as 1210, -10 and 1200. The outcome is held by value because the routine outlives
// the call that started it.
Routine MatchResultPanel::ShowPoints(BattleOutcome outcome) {
    const int64_t after = outcome.packet->ResultInfo.nPvpPoint;
    const int gained = outcome.packet->ResultInfo.nGetPvpPoint;
    lb_prePoint->SetText(QD::SB::Make("{0} P", after - gained));
    co_await Seconds(kSecondsPerFigure);
    lb_getPoint->SetText(QD::SB::Make(outcome.isWin ? "+{0} P" : "{0} P", gained));
    co_await Seconds(kSecondsPerFigure);
    lb_curPoint->SetText(QD::SB::Make("{0} P", after));
    co_await Seconds(kSecondsPerFigure);
}

void MatchResultPanel::Finish() {
    bt_Exit->SetActive(true);
    DH_PVP::Instance()->IsProcessed = true;
}

void IH_PVPWin::Describe(engine::Schema<IH_PVPWin>& schema) {
    schema.Inherit<MatchResultPanel>();
    FIELDS(experience, go_Coin, go_Item, lb_Coin, it_Reward, rowsAside);
}
REGISTER_COMPONENT(IH_PVPWin);

void IH_PVPWin::SetData(const BattleOutcome& outcome) {
    PlayResultSound(CiSoundMgr::kVictory);
    Prepare(outcome, IsRanked() ? EXIT_BTN_POSY_PVP : EXIT_BTN_POSY_CHALLENGE);
    toolkit::ResetRows(rowsAside);
    experience->Reset(outcome);
    go_Coin->SetActive(false);
    go_Item->SetActive(IsRanked());
    it_Reward->Clear();
    // Only fills the tile, which stays hidden until resultAction opens it under the same
    // condition.
    if (IsRanked() && outcome.packet->nRewardItemID > 0)
        it_Reward->SetData(outcome.packet->nRewardItemID);
    StartRoutine(resultAction(outcome));
}

// Each co_await lets one step end before the next begins, so the exit button appears only after
// the whole sequence.
Routine IH_PVPWin::resultAction(BattleOutcome outcome) {
    co_await LightPlates(go_PlateFX);
    co_await experience->Fill(outcome);
    go_Coin->SetActive(true);
    co_await CountGold(lb_Coin, outcome.packet->ulGold);
    if (IsRanked()) co_await ShowPoints(outcome);
    // Without a reward the tile must stay closed, since opening a cleared one would uncover its
    // faint empty frame.
    if (IsRanked() && outcome.packet->nRewardItemID > 0) {
        it_Reward->Open();
        CiSoundMgr::PlaySE(CiSoundMgr::kCountDone);
        // Slightly longer than the 0.2 seconds the tile waits before it uncovers the reward.
        co_await Seconds(kRewardSeconds);
    }
    Finish();
}

void IH_PVPLose::Describe(engine::Schema<IH_PVPLose>& schema) {
    schema.Inherit<MatchResultPanel>();
    FIELDS(go_LoseFX, go_DrawFX);
}
REGISTER_COMPONENT(IH_PVPLose);

void IH_PVPLose::SetData(const BattleOutcome& outcome) {
    // Any result other than a loss is presented as a draw, in both the sound and the effect.
    const bool lost = NetDefine::GAME_RESULT::LOSS == outcome.packet->bGameResult;
    PlayResultSound(lost ? CiSoundMgr::kDefeat : CiSoundMgr::kDraw);
    Prepare(outcome, IsRanked() ? EXIT_BTN_POSY_PVP : EXIT_BTN_POSY_CHALLENGE);
    go_LoseFX->SetActive(lost);
    go_DrawFX->SetActive(!lost);
    StartRoutine(resultAction(outcome));
}

Routine IH_PVPLose::resultAction(BattleOutcome outcome) {
    co_await LightPlates(go_PlateFX);
    if (IsRanked()) co_await ShowPoints(outcome);
    Finish();
}
