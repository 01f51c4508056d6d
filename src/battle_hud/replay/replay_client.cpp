/*
 * Plays back a recorded battle from loading to result. Load runs LoadSteps the first time and
 * Restart when the field is already loaded; both go on through StartRecording and Intro to Play.
 * From StartRecording on, playing_ lets Update drive the clock, the teams and the fog, until
 * Result starts the closing routine, which clears it. The steps run as routines on one object that
 * outlives scene changes, so Load and both exits stop all of them before they begin. Clear resets
 * the flags and the battle's shared data.
 */
#include "battle_hud/replay/replay_client.h"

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
#include "battle_client/units/unit.h"
#include "battle_client/vision.h"
#include "battle_fx/unit_display.h"
#include "battle_hud/replay/replay_hud.h"
#include "connection/battle_link.h"
#include "connection/battle_proxy.h"
#include "connection/network_manager.h"
#include "engine/render/light.h"
#include "engine/templates/template.h"
#include "ui/popups/simple_popup.h"

using engine::NextFrame;
using engine::Routine;
using QD::LoaderState;

namespace {

// In seconds.
constexpr float kCoverFade = 0.3f, kQuickFade = 0.2f, kIntroFade = 0.5f;
constexpr float kQueenGrace = 3, kCameraGlide = 1, kBeforeResult = 5;

engine::Ref<BiReplayClient> instance;

void RunAtNormalSpeed() {
    BiTimer::SetIsPaused(false);
    BiTimer::SetTimeScale(1);
}

// The flag depends on whose side the viewer has chosen, so it is rewritten for both teams on every
// pass.
void SetIsMyTeam(const BiHeadQuarter& team, bool mine) {
    for (const auto& unit : team.spawnedUnitList) unit->UnitData->IsMyTeam = mine;
}

}  // namespace

engine::Ref<BiReplayClient> BiReplayClient::Instance() {
    if (!instance) {
        instance = engine::Object::Create("_ReplayClient").Add<BiReplayClient>();
        engine::World::KeepAcrossScenes(instance->object());
    }
    return instance;
}

void BiReplayClient::Load(const LoadMessage& packet) {
    StopAllRoutines();
    // The handle is kept because result waits for the opening to finish.
    opening_ = StartRoutine(load(packet));
}

// The packet is passed by value, since a reference could dangle while the routine waits.
Routine BiReplayClient::load(LoadMessage packet) {
    co_await MeGM::DarkCurtain()->Show(kCoverFade);
    if (isloadcomplete) co_return co_await Restart(packet);

    // On their own, so that an error ends the steps but not this routine.
    co_await StartRoutine(LoadSteps(packet));
    // LoadSteps sets isloadcomplete as its last act, so a false value here means that it broke off
    // somewhere. The viewer is then told and led out.
    if (!isloadcomplete) {
        State = LoaderState::Error;
        co_return co_await exit(kTextBrokenReplay);
    }
    StartRecording();
    co_await MeGM::DarkCurtain()->Show(kQuickFade);
    BiBattleInfo::ReplayUI->Prepare();
    co_await Intro();
}

Routine BiReplayClient::LoadSteps(LoadMessage packet) {
    const auto& battle = packet->LoadStart;
    // Comes before the new state is set, because Clear puts State back to None.
    Clear();
    State = LoaderState::Loading;
    // So that the playback speed and the pause act on the battle's clock.
    BiTimer::SetIsPauseTimer(true);
    CiResourcePool::Open();
    BiBattleInfo::bReplay = true;
    field::TakeStage(battle);

    co_await MeGM::LoadingScreen()->ShowTip();
    MeGM::ResponseWait()->Hide();
    field::PlayBattleMusic();
    co_await MeGM::DarkCurtain()->Hide(kQuickFade);

    co_await field::LoadMap(fog_color_);
    QD::OPTION::ApplySQ();
    BiBattleInfo::BattleDuration = static_cast<float>(battle.nPlayTime);
    BiBattleInfo::ReplayUI = engine::Instantiate("UI/UI_Replay").Get<UH_Replay>();
    QD::LOADINGSCREEN::SetProgress(0.5f);

    for (const auto& info : battle.arrMatchTeamInfo) {
        const auto team = field::AddTeam(*info);
        // The Queen is awaited directly, unlike the cards, so an error in loading her ends the
        // whole load.
        co_await field::LoadQueen(*team, *info);
        // A card that cannot be shown fails alone.
        for (const auto& card : info->arrCardInfo)
            co_await StartRoutine(field::LoadCard(*team, card));
    }
    QD::LOADINGSCREEN::SetProgress(1);
    co_await NextFrame();

    BiFOW::Create(BiFOW::kFieldWidth, BiFOW::kFieldLength, fog_color_);
    type = ViewType::All;
    BiBattleInfo::ReplayUI->Init(*packet);
    State = LoaderState::Done;
    isloadcomplete = true;
}

Routine BiReplayClient::Restart(LoadMessage packet) {
    // The result dialog has muted the music.
    QD::OPTION::ApplyBGM();
    BiBattleInfo::ReplayUI->Restart();
    BiFOW::SetIsEnable(true);
    field::Reset();
    co_await NextFrame();
    BiBattleInfo::Restart(packet->LoadStart);
    StartRecording();
    co_await NextFrame();
    BiBattleInfo::ReplayUI->PrepareAgain();
    co_await Intro();
}

// The fog is prepared before playing_ lets Update run, and the connection is told to start last,
// when the clock and the fog are ready.
void BiReplayClient::StartRecording() {
    BiBattleInfo::BattleStartTime = BiTimer::GetTime();
    BiBattleInfo::BattleRemainTime = BiBattleInfo::BattleDuration;
    FogUpdate();
    playing_ = true;
    CiNetworkMgr::socketClient->StartLoadCompleteReplay();
}

Routine BiReplayClient::Intro() {
    MeGM::LoadingScreen()->Hide();
    // Stays up until Play hides it.
    MeGM::ResponseWait()->Show(/*silent=*/true);
    co_await NextFrame();
    MeGM::DarkCurtain()->Off(kIntroFade);
    co_await NextFrame();
    Play();
}

void BiReplayClient::Play() {
    // Sets the start time again, because the clock has run on since StartRecording. Elapsed time
    // therefore counts from here and not from behind the curtain.
    BiBattleInfo::BattleStartTime = BiTimer::GetTime();
    BiBattleInfo::Begin();
    BiBattleInfo::ReplayUI->Play();
    MeGM::ResponseWait()->Hide();
}

void BiReplayClient::Pause(bool paused) { BiTimer::SetIsPaused(paused); }

void BiReplayClient::Update() {
    if (playing_) update_replay();
}

// The times are worked out before the teams update, so both belong to the same frame. The
// remaining time stops at 0 when the recording outlasts the stated duration.
void BiReplayClient::update_replay() {
    BiBattleInfo::BattleElapsedTime = BiTimer::GetTime() - BiBattleInfo::BattleStartTime;
    BiBattleInfo::BattleRemainTime =
        std::max(BiBattleInfo::BattleDuration - BiBattleInfo::BattleElapsedTime, 0.f);
    for (const auto& team : BiBattleInfo::HQs) team->Update();

    BiFOW::SetIsEnable(type != ViewType::All);
    // Seeing both sides needs no fog, so the pass ends once all units are shown. Otherwise My
    // looks through team 0 and the remaining view through team 1.
    if (type == ViewType::All) return WarFogDelete();
    const uint8_t viewer = type == ViewType::My ? 0 : 1;
    CheckEnemyUnitVisible(viewer);
    RefreshFog(viewer);
}

void BiReplayClient::RefreshFog(uint8_t viewer) {
    // Stamping what the team sees is limited to once per kPassInterval, while the fog itself is
    // refreshed on each call.
    if (nextFogUpdateTime <= BiTimer::GetTime()) {
        vision::StampFog(*BiBattleInfo::GetHQ(viewer));
        nextFogUpdateTime = BiTimer::GetTime() + vision::kPassInterval;
    }
    BiFOW::Refresh();
}

void BiReplayClient::CheckEnemyUnitVisible(uint8_t viewer) {
    const BiHeadQuarter& own = *BiBattleInfo::GetHQ(viewer);
    const BiHeadQuarter& other = *BiBattleInfo::GetHQ(BiBattleInfo::GetEnemyTeamIndex(viewer));
    SetIsMyTeam(own, true);
    SetIsMyTeam(other, false);
    vision::ShowAll(own);
    vision::ShowVisibleEnemies(own, other);
}

void BiReplayClient::WarFogDelete() {
    // Brings back units that a one-sided view may have hidden before the viewer switched.
    for (const auto& team : BiBattleInfo::HQs) vision::ShowAll(*team);
}

void BiReplayClient::Result() {
    // A viewer who quits just as the recording runs out makes the room report a second end. They
    // may have paused the clock that the first is waiting on.
    if (!playing_) return;
    RunAtNormalSpeed();
    // A call while the ending already runs changes nothing but the speed.
    if (!ending_.IsRunning()) ending_ = StartRoutine(result());
}

// Lets the battle finish, shuts it down and shows the result. playing_ stays true during the first
// waits so that Update keeps moving the teams and the losing Queen can still fall by herself.
Routine BiReplayClient::result() {
    // A very short recording runs out behind the curtain.
    while (opening_.IsRunning()) co_await NextFrame();

    // A draw has no loser.
    const auto winner = static_cast<uint8_t>(CiNetworkMgr::socketClient->GetReplayWinTeam());
    const auto loser = BiBattleInfo::FindHQ(BiBattleInfo::GetEnemyTeamIndex(winner));
    // She has up to 3 seconds on the battle's clock. If she still stands after that, her life is
    // set to 0 below, so the picture agrees with the result.
    const float waitQueen = BiTimer::GetTime() + kQueenGrace;
    while (loser && loser->GetQueenLife() > 0 && BiTimer::GetTime() < waitQueen)
        co_await NextFrame();

    MeGM::ResponseWait()->Show(/*silent=*/true);
    // Stops Update, and makes any later call of Result return at once.
    playing_ = false;
    BiFOW::SetIsEnable(false);
    if (loser) loser->SetQueenLife(0);
    co_await NextFrame();
    BiBattleInfo::ReplayUI->End();
    // Repeated because the viewer could still pause or change the speed during the waits above.
    RunAtNormalSpeed();
    co_await NextFrame();
    BiBattleInfo::End();

    if (loser) {
        BiCamera::SpringTo(loser->GetQueenPos(), kCameraGlide);
        // The camera needs 1 of these 5 seconds to reach the Queen, and the rest shows her before
        // the result covers the field. A draw skips both.
        co_await engine::Seconds(kBeforeResult);
    }
    BiBattleInfo::ReplayUI->Result(CiNetworkMgr::socketClient->GetReplayResult());
    MeGM::ResponseWait()->Hide();
}

void BiReplayClient::Exit() {
    // Ends loading, intro or result first, so none of them goes on working on a field that is
    // being taken down.
    StopAllRoutines();
    StartRoutine(exit(0));
}

// Takes the battle down behind the loading screen and returns to the main scene. A message of 0
// means none; any other is a text id, and the scene change waits until its popup is closed.
Routine BiReplayClient::exit(int message) {
    RunAtNormalSpeed();
    co_await MeGM::DarkCurtain()->Show(kCoverFade);
    co_await MeGM::LoadingScreen()->ShowTip();
    co_await MeGM::DarkCurtain()->Hide(kQuickFade);

    field::Reset();
    co_await NextFrame();
    NiProxy_C2PVP::Send_C_PVP_LOGOUT();
    // Also resets isloadcomplete, so the next Load builds the field from the start and does not
    // take the Restart path.
    Clear();
    field::ReleasePools();
    if (message != 0) {
        NL_Simple::ShowText(message);
        while (NL_Simple::IfActive()) co_await NextFrame();
    }
    co_await NextFrame();
    MeGM::LoadMainScene(kQuickFade);
}

// Takes the battle down at once, without curtains, a logout or a change of scene. With State at
// None there is nothing to undo, and since Clear sets that, a second call has no effect.
void BiReplayClient::EmergencyExit() {
    if (!instance || State == LoaderState::None) return;
    instance->StopAllRoutines();
    RunAtNormalSpeed();
    field::Reset();
    instance->Clear();
    field::ReleasePools();
}

void BiReplayClient::Clear() {
    NUStack::Clear();
    State = LoaderState::None;
    playing_ = isloadcomplete = false;
    BiBattleInfo::Clear();
}
