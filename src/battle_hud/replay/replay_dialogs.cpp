/*
 * Runs two dialogs around a replay: one asks whether to stop it, the other shows how it ended. The
 * first ties the pause to its own visibility through `BiBattleInfo::ReplayUI`, and a yes only
 * requests the stop. The second sorts the recorded result into blue and red, fills its panels, and
 * then reveals effects and buttons in a routine. Its buttons lead to the lobby or request the same
 * recording again.
 */
#include "battle_hud/replay/replay_dialogs.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "battle_client/battle_info.h"
#include "battle_hud/replay/replay_client.h"
#include "battle_hud/replay/replay_hud.h"
#include "connection/battle_link.h"
#include "connection/game_proxy.h"
#include "connection/network_manager.h"
#include "engine/templates/schema.h"
#include "list_items/rewards/result_panels.h"
#include "toolkit/toolkit.h"
#include "ui/time_texts.h"

using NetDefine::TEAM;

void DH_ReplayQuit::Describe(engine::Schema<DH_ReplayQuit>& schema) {
    schema.Inherit<NIWindow>();
    HANDLERS(OnClick_Close, OnClick_Yes);
}
REGISTER_COMPONENT(DH_ReplayQuit);

void DH_ReplayQuit::Show(const Args& args) {
    BiBattleInfo::ReplayUI->Pause(true);
    NIWindow::Show(args);
}

void DH_ReplayQuit::Hide(const Args& args) {
    // `UH_Replay::End` also hides this dialog, whether or not it was open. If the replay is not
    // paused, `Pause(false)` returns early and sends nothing.
    if (BiBattleInfo::ReplayUI) BiBattleInfo::ReplayUI->Pause(false);
    NIWindow::Hide(args);
}

void DH_ReplayQuit::OnClick_Yes() {
    // Hiding the dialog here would resume play through `Pause(false)` while the stop is still
    // under way.
    MeGM::ResponseWait()->Show();
    CiNetworkMgr::socketClient->StopReplay();
}

void DH_ReplayResult::Describe(engine::Schema<DH_ReplayResult>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(go_ResultFX, go_PlateFX, go_RetryBtn, go_ExitBtn);
    FIELDS(User_Left, User_Right, User_Winner, lb_Outcome, lb_Time);
    HANDLERS(OnClick_OK, OnClick_Replay);
}
REGISTER_COMPONENT(DH_ReplayResult);

void DH_ReplayResult::Show(const Args& args) {
    isBlockWindow = true;
    // A second showing would otherwise begin with the parts that the last reveal switched on.
    for (const auto& part : {go_ResultFX, go_PlateFX, go_RetryBtn, go_ExitBtn})
        part->SetActive(false);
    PlayResultSound(CiSoundMgr::kDraw);

    const auto result = args.Get<Protocol::CPVPPacket::PVP_C_MATCH_RESULT>(0);
    // Either side can be in `ResultInfo`: if its team is red, blue's data comes from
    // `OtherResultInfo`.
    const bool recorded_by_blue = result.ResultInfo.bTeamType == TEAM::BLUE;
    const auto& blue = recorded_by_blue ? result.ResultInfo : result.OtherResultInfo;
    const auto& red = recorded_by_blue ? result.OtherResultInfo : result.ResultInfo;
    const TEAM winner = CiNetworkMgr::socketClient->GetReplayWinTeam();
    // Any value besides the two teams counts as a draw. Both sides then get the same alpha, and
    // the winner panel, though filled with blue, is hidden.
    const bool draw = winner != TEAM::BLUE && winner != TEAM::RED;
    User_Left->SetData(blue);
    User_Left->SetAlpha(winner != TEAM::RED);
    User_Right->SetData(red);
    User_Right->SetAlpha(winner != TEAM::BLUE);
    User_Winner->SetData(winner == TEAM::RED ? red : blue);
    User_Winner->object().SetActive(!draw);
    lb_Outcome->SetText(WinnerHeadline(draw));
    lb_Time->SetText(
        QD::UI::MinutesAndSeconds(core::TimeSpan::FromSeconds(BiBattleInfo::BattleDuration)));

    NIWindow::Show(args);
    StartRoutine(RevealInTurn());
}

engine::Routine DH_ReplayResult::RevealInTurn() {
    go_ResultFX->SetActive(true);
    // The buttons wait until this has finished.
    co_await LightPlates(go_PlateFX);
    go_ExitBtn->SetActive(true);
    go_RetryBtn->SetActive(true);
}

// The music stays off through the curtain: the lobby turns it back on as it opens.
void DH_ReplayResult::OnClick_OK() { BiReplayClient::Instance()->Exit(); }

// The restart hides the dialog. Without an answer it is the only way on.
void DH_ReplayResult::OnClick_Replay() {
    MeGM::ResponseWait()->Show(/*silent=*/true);
    NiProxy_C2G::Request_C_G_REPLAY_START(BiBattleInfo::ReplayFileName);
}
