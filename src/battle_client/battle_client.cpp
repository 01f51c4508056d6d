// A battle from its intro to the return to the lobby. The load is in battle_load.cpp.
#include "battle_client/battle_client.h"

#include "app/config.h"
#include "app/developer/transparent_ui.h"
#include "app/game_manager.h"
#include "app/loading_screen.h"
#include "app/options.h"
#include "app/resources/resource_pool.h"
#include "battle_client/battle_camera.h"
#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/field_setup.h"
#include "battle_client/fog_of_war.h"
#include "battle_client/head_quarter.h"
#include "battle_client/replay_store.h"
#include "battle_client/vision.h"
#include "battle_fx/effect_player.h"
#include "battle_hud/battle_hud.h"
#include "connection/battle_link.h"
#include "connection/battle_proxy.h"
#include "connection/network_manager.h"
#include "core/log.h"
#include "data/client/stage_records.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "lobby/challenge/challenge_screen.h"
#include "platform/analyzer.h"
#include "tutorial/tutorial_manager.h"
#include "ui/curtain.h"
#include "ui/wait_indicator.h"
#include "ui/window_stack.h"

using namespace Protocol::CPVPPacket;
using engine::NextFrame;
using engine::Routine;
using NetDefine::GAME_MODE;
using NetDefine::GAME_RESULT;
using QD::LoaderState;
using STATUS = BiBattleInfo::STATUS;

namespace {

// In seconds.
constexpr float kQuickFade = 0.2f, kExitFade = 0.3f, kIntroFade = 0.5f;
constexpr float kLastShotsTime = 3, kFallTime = 5, kGlideTime = 1;

constexpr int kTutorialRewardItem = 14400;

// Created by the first call of Instance. EmergencyExit reads it directly, so that it does not
// create a client just to shut it down.
engine::Ref<BiBattleClient> instance;

/// Where the camera looks, so that the fallen Queen is in view and the field's end is not.
engine::Vec3 ViewOfQueen(engine::Vec3 queen) {
    constexpr float kShortOfFarQueen = 15, kPastNearQueen = 3;
    const float ahead = BiCamera::Current->object().Forward().z > 0 ? 1 : -1;
    // The sign of z * ahead tells the far half of the field from the near one. Looking towards +z,
    // a Queen at 40 is viewed at 25 and one at -40 at -37. Looking towards -z, a Queen at -40 is
    // the far one and is viewed at -25.
    queen.z += ahead * (queen.z * ahead > 0 ? -kShortOfFarQueen : kPastNearQueen);
    return queen;
}

LH_Challenge::EffectType ChallengeEffect(uint8_t result) {
    using enum LH_Challenge::EffectType;
    if (BiBattleInfo::GameMode != GAME_MODE::PVP_CHALLENGE) return NONE;
    // A result that is neither a win nor a loss shows no effect.
    return result == GAME_RESULT::WIN ? WIN : result == GAME_RESULT::LOSS ? LOSS : NONE;
}

/// Runs on a thread of its own, which owns what it packs and writes.
void savereplay(std::filesystem::path folder, std::string name,
                PVPServer::CReplayRecording recording) {
    if (StoreReplay(folder, name, recording.Pack())) core::LogInfo("WriteEnd");
}

}  // namespace

REGISTER_COMPONENT(BiBattleClient);

engine::Ref<BiBattleClient> BiBattleClient::Instance() {
    if (!instance) {
        instance = engine::Object::Create("_BattleClient").Add<BiBattleClient>();
        engine::World::KeepAcrossScenes(instance->object());
    }
    return instance;
}

bool BiBattleClient::IsInTutorial(NetDefine::TUTORIAL_INDEX index) {
    if (NiStub_G2C::TutorialList.empty()) return false;
    const auto tutorials = TUTO::TManager::Instance();
    return tutorials && tutorials->CurrentNetID == index;
}

void BiBattleClient::OnDestroy() {
    Clear();
    // When the game closes during a battle, the pool would keep effects that are gone.
    FN_Player::Cleanup();
}

// Setting State to None also marks that no battle is there, which makes a later EmergencyExit
// return at once.
void BiBattleClient::Clear() {
    State = LoaderState::None;
    funcUpdate = nullptr;
    DirLight = nullptr;
    BiBattleInfo::Clear();
}

void BiBattleClient::LoadComplete() {
    if (IsOnField()) StartRoutine(loadcomplete());
}

Routine BiBattleClient::loadcomplete() {
    // The field is prepared only after the curtain has closed, so the player does not see it being
    // set up.
    co_await MeGM::DarkCurtain()->Show(kQuickFade);
    Prepare();
}

void BiBattleClient::Prepare() { PrepareField(false); }

void BiBattleClient::PrepareAgain() { PrepareField(true); }

// First start and restart share these steps and differ just in the call that prepares the HUD.
void BiBattleClient::PrepareField(bool again) {
    BiBattleInfo::BattleStatus = STATUS::PREPARE_BATTLE;
    QD::OPTION::ApplyBGM();
    // `cancelTime` keeps the full allowance, from which update_play subtracts the elapsed time in
    // each frame.
    cancelTime = BiBattleInfo::BattleCancelTime = QD::CONST::MaxCancelTime;
    BiBattleInfo::BattleStartTime = BiBattleInfo::BattleElapsedTime = 0;
    BiBattleInfo::BattleRemainTime = BiBattleInfo::BattleDuration;
    again ? BiBattleInfo::BattleUI->PrepareAgain() : BiBattleInfo::BattleUI->Prepare();
    // Fog and enemy visibility are brought up to date before Intro, whose routine lifts the
    // curtain.
    ManualRefreshFog();
    Intro();
}

void BiBattleClient::Intro() {
    BiBattleInfo::BattleStatus = STATUS::INTRO;
    StartRoutine(intro());
}

Routine BiBattleClient::intro() {
    MeGM::LoadingScreen()->Hide();
    // This wait stays up through the intro and is taken down in Play.
    MeGM::ResponseWait()->Show(/*silent=*/true);
    co_await NextFrame();
    MeGM::DarkCurtain()->Off(kIntroFade);
    BiBattleInfo::BattleUI->Intro();
}

void BiBattleClient::Play() {
    if (!IsOnField()) return;
    BiBattleInfo::BattleStatus = STATUS::PLAY;
    BiBattleInfo::BattleStartTime = BiTimer::GetBattleTime();
    // Unlike the battle time above, the real start time is set only while it is 0, so a repeated
    // Play does not move it.
    if (BiBattleInfo::BattleUnscaledStartTime == 0)
        BiBattleInfo::BattleUnscaledStartTime = BiTimer::GetRealTime();
    BiBattleInfo::Begin();
    BiBattleInfo::BattleUI->Play();
    // From here on Update runs the clocks. Both start times must be set by now, because
    // update_play subtracts them.
    funcUpdate = &BiBattleClient::update_play;
    MeGM::ResponseWait()->Hide();
    TEMP_TransparentUI::SetBattle(true);
}

void BiBattleClient::Update() {
    if (funcUpdate) (this->*funcUpdate)();
}

void BiBattleClient::update_play() {
    const float elapsed = BiTimer::GetBattleTime() - BiBattleInfo::BattleStartTime;
    BiBattleInfo::BattleUnscaledElapsedTime =
        BiTimer::GetRealTime() - BiBattleInfo::BattleUnscaledStartTime;
    BiBattleInfo::BattleElapsedTime = elapsed;
    // The clamp keeps the clock from going below zero: with a duration of 180 and 181.5 elapsed, 0
    // remains.
    BiBattleInfo::BattleRemainTime = std::max(BiBattleInfo::BattleDuration - elapsed, 0.f);
    BiBattleInfo::BattleCancelTime = std::max(cancelTime - elapsed, 0.f);
    ManualRefreshFog();
}

void BiBattleClient::ManualRefreshFog() {
    for (const auto& hq : BiBattleInfo::HQs) hq->Update();
    // Stamping the fog is limited to one pass per interval, while the visibility of enemies and
    // the fog's refresh follow on each call. Reset puts the time back to 0, so that the first call
    // afterwards stamps without waiting.
    if (nextFogUpdateTime <= BiTimer::GetTime()) {
        vision::StampFog(*BiBattleInfo::MyHQ());
        nextFogUpdateTime = BiTimer::GetTime() + vision::kPassInterval;
    }
    CheckEnemyUnitVisible();
    BiFOW::Refresh();
}

void BiBattleClient::CheckEnemyUnitVisible() {
    vision::ShowVisibleEnemies(*BiBattleInfo::MyHQ(), *BiBattleInfo::YourHQ());
}

void BiBattleClient::Pause(bool paused) { BiTimer::SetIsPaused(paused); }

void BiBattleClient::TutoPause(NetDefine::TUTORIAL_PAUSE state) {
    // Just two of the tutorial's states touch the battle clock. Others leave it as it is, paused
    // or running.
    if (state == NetDefine::TUTORIAL_PAUSE::PAUSE_OTHTER_CREATE)
        BiTimer::SetIsBattleTimePaused(true);
    if (state == NetDefine::TUTORIAL_PAUSE::START) BiTimer::SetIsBattleTimePaused(false);
}

void BiBattleClient::FieldClear() {
    CiResourcePool::ForceRecycleSpawnedProjectiles();
    for (const auto& hq : BiBattleInfo::HQs) hq->FieldClear();
}

// Marks the end and shows the mission's outcome, but leaves `funcUpdate` in place. The clocks and
// the fog go on until the result routine clears it.
void BiBattleClient::End(uint8_t winTeam, const C_PVP_MATCH_RESULT&) {
    if (!IsOnField()) return;
    if (QD::Config::CHEATER()) TEMP_TransparentUI::SetBattle(false);
    BiBattleInfo::BattleStatus = STATUS::END;
    BiBattleInfo::BattleUI->Result_Mission(winTeam);
    BiBattleInfo::HideAllAreaTriggers(BiBattleInfo::myTeamIndex);
}

void BiBattleClient::Result(uint8_t winTeam, const ResultMessage& packet, int beforeExp,
                            int beforeLv, int newCardID) {
    if (!IsOnField()) return;
    BiBattleInfo::BattleStatus = STATUS::RESULT;
    CiAnalyzer::Analyzer_Mission_Result(packet->ChapterInfo.nChapter, packet->ChapterInfo.nStage,
                                        winTeam == BiBattleInfo::myTeamIndex);
    // The outcome is handed over by value and so lives in the routine's own frame. The routine
    // waits over many frames, long after the arguments of this call are gone.
    StartRoutine(result({winTeam, packet, beforeExp, beforeLv, newCardID}));
    LH_Challenge::eEffectType = ChallengeEffect(packet->bGameResult);
}

// Plays the loser's fall up to the point where the result can be shown. The steps are spread over
// several frames, and the caller waits for all of them.
Routine BiBattleClient::ShowFallOf(uint8_t team) {
    const auto loser = BiBattleInfo::GetHQ(team);
    // The shots that felled her may still be in the air.
    const float deadline = BiTimer::GetTime() + kLastShotsTime;
    while (loser->GetQueenLife() > 0 && BiTimer::GetTime() < deadline) co_await NextFrame();
    MeGM::ResponseWait()->Show(/*silent=*/true);
    co_await NextFrame();

    // With the fog off, the fallen Queen can be seen wherever she stood. A restart has to switch
    // it on again.
    BiFOW::SetIsEnable(false);
    // If the last shots did not bring her life to zero before the deadline, it is set here, so the
    // fall is shown in either case.
    loser->SetQueenLife(0);
    co_await NextFrame();
    BiBattleInfo::BattleUI->End();
    co_await NextFrame();
    BiBattleInfo::End();
    co_await NextFrame();
    BiCamera::SpringTo(ViewOfQueen(loser->GetQueenPos()), kGlideTime);
    // The glide started above runs within this wait, so the camera has time to settle before the
    // result appears.
    co_await engine::Seconds(kFallTime);
}

Routine BiBattleClient::result(Outcome outcome) {
    // Stops update_play first, so the elapsed and remaining times stay as they were when the
    // result came in.
    funcUpdate = nullptr;
    co_await ShowFallOf(BiBattleInfo::GetEnemyTeamIndex(outcome.winTeam));

    if (BiBattleInfo::GameMode == GAME_MODE::SINGLE_TUTORIAL) {
        NiStub_G2C::WhereAmI = QD::StayWhere::Lobby;
        if (const auto tutorials = TUTO::TManager::Instance()) tutorials->StopTutorial();
        // The tutorial battle goes back without a result screen. Exit stops all routines, this one
        // included, so nothing may follow the call.
        co_return Exit();
    }

    const bool won = outcome.winTeam == BiBattleInfo::myTeamIndex;
    if (won && BiBattleInfo::GameMode == GAME_MODE::SINGLE &&
        BiBattleInfo::curChapter->refID == QD::CONST::Chapter1_RefID)
        CiAnalyzer::Analyzer_Funnel(BiBattleInfo::curStage->refID);
    if (IsInTutorial(NetDefine::TUTORIAL_INDEX::PVP_1_WIN)) {
        core::LogInfo("TUTO.PVP_1.NetReward : {}", outcome.packet->nRewardItemID);
        // This changes the received message itself, and it must happen before the HUD is given the
        // same message below.
        outcome.packet->nRewardItemID = kTutorialRewardItem;
    }
    BiBattleInfo::DisableAllProjectiles();
    BiBattleInfo::BattleUI->SetChatEnable(false);
    co_await NextFrame();
    BiBattleInfo::BattleUI->Result(won, outcome.packet, outcome.beforeExp, outcome.beforeLv,
                                   outcome.newCardID);
}

void BiBattleClient::SaveReplay() {
    // Taking the message out of `replaydata` means that one result is saved at most once, although
    // both restart and exit come through here.
    const ResultMessage received = std::exchange(replaydata, nullptr);
    if (!received || !CiNetworkMgr::socketClient) return;
    if (auto recording = CiNetworkMgr::socketClient->GetReplayRecording()) {
        // The thread gets its own copies of the arguments, so the battle can be torn down
        // meanwhile. The future must be kept: one from std::async waits for its task when it is
        // destroyed or replaced, so a dropped future would block right here, and a new save waits
        // for the one before it.
        replay_write_ = std::async(std::launch::async, savereplay, QD::CONST::ReplayDataPath(),
                                   received->strReplayFileName, std::move(*recording));
    }
}

void BiBattleClient::Reset() {
    nextFogUpdateTime = 0;
    field::Reset();
}

void BiBattleClient::Restart(const RestartMessage& packet) {
    if (!IsOnField()) return;
    // Checked before the routine starts, so a message with the wrong number of teams leaves the
    // present battle untouched.
    if (packet->LoadStart.arrMatchTeamInfo.size() != field::kTeamCount)
        return core::LogError("a restart needs two teams");
    StartRoutine(restart(packet));
}

// The message is taken by value so that it stays alive across the waits.
Routine BiBattleClient::restart(RestartMessage packet) {
    co_await MeGM::DarkCurtain()->Show(kQuickFade);
    NUStack::Clear();
    // ShowFallOf switched the fog off at the end of the last round.
    BiFOW::SetIsEnable(true);
    Reset();
    // The recording of the finished round is taken before the next round is set up.
    SaveReplay();
    co_await NextFrame();
    BiBattleInfo::Restart(packet->LoadStart);
    co_await NextFrame();
    PrepareAgain();
}

void BiBattleClient::Exit() {
    // A second request during an exit is ignored. Without this test, StopAllRoutines would cut off
    // the exit under way and start it anew.
    if (exit_.IsRunning()) return;
    StopAllRoutines();
    funcUpdate = nullptr;
    exit_ = StartRoutine(exit());
}

Routine BiBattleClient::exit() {
    MeGM::ResponseWait()->Show();
    // The curtain hides the change to the loading screen and is lifted once that is up. The
    // teardown below then happens behind the loading screen.
    co_await MeGM::DarkCurtain()->Show(kExitFade);
    co_await MeGM::LoadingScreen()->ShowTip();
    QD::LOADINGSCREEN::Init();
    co_await MeGM::DarkCurtain()->Hide(kQuickFade);

    Reset();
    // The recording comes from the battle's connection, so it is taken before the logout is sent.
    SaveReplay();
    co_await NextFrame();
    NiProxy_C2PVP::Send_C_PVP_LOGOUT();
    if (BiBattleInfo::BattleUI) BiBattleInfo::BattleUI->Exit();
    co_await NextFrame();
    // The HUD has been told to exit and given a frame before the data and pools of the battle are
    // released.
    ReleaseBattle();
    co_await NextFrame();

    // A match can be dropped while it is paused, and the lobby's time must run.
    BiTimer::SetIsPaused(false);
    MeGM::LoadMainScene(kQuickFade);
    engine::BuiltIn().ReleaseUnused();
}

// Tears the battle down within one call, with no curtain, no waiting between frames, no replay and
// no logout message. An exit routine that is under way is stopped too. Without a client or a
// battle, it does nothing.
void BiBattleClient::EmergencyExit() {
    if (!instance || State == LoaderState::None) return;
    instance->StopAllRoutines();
    instance->Reset();
    if (BiBattleInfo::BattleUI) BiBattleInfo::BattleUI->Exit();
    instance->ReleaseBattle();
}

// Both ways out end here. BiBattleInfo is cleared before the pools are released.
void BiBattleClient::ReleaseBattle() {
    Clear();
    field::ReleasePools();
}
