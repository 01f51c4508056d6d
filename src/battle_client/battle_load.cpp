// Loading a battle: the screen that covers it, the map, the HUD and both teams.
#include "app/config.h"
#include "app/developer/transparent_ui.h"
#include "app/game_manager.h"
#include "app/loading_screen.h"
#include "app/options.h"
#include "app/resources/resource_pool.h"
#include "battle_client/battle_client.h"
#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/commands/command.h"
#include "battle_client/field_setup.h"
#include "battle_client/fog_of_war.h"
#include "battle_client/head_quarter.h"
#include "battle_client/placement/grid.h"
#include "battle_client/placement/spot_highlighter.h"
#include "battle_client/placement/spot_picker.h"
#include "battle_hud/battle_hud.h"
#include "battle_hud/card_slot.h"
#include "connection/battle_proxy.h"
#include "core/error.h"
#include "core/log.h"
#include "core/numeric.h"
#include "data/client/text_container.h"
#include "engine/render/light.h"
#include "engine/templates/template.h"
#include "net/protocol/battle/match_messages.h"
#include "ui/curtain.h"
#include "ui/popups/ok_popup.h"
#include "ui/wait_indicator.h"
#include "ui/window_stack.h"

using namespace Protocol::CPVPPacket;
using engine::NextFrame;
using engine::Ref;
using engine::Routine;
using engine::Seconds;
using NetDefine::GAME_MODE;
using QD::LoaderState;

namespace {

constexpr int kTextWaitingForOpponent = 220276;

// In seconds.
constexpr float kCoverFade = 0.3f, kUncoverFade = 0.2f;
constexpr float kBeforeVersusScreen = 1.5f, kVersusScreenHold = 3;
// About 1,157 days, used as the battle's length in place of the message's play time.
constexpr float kEndlessBattle = 1e8f;

// Shares of the loading bar.
constexpr float kTeamShare = 0.3f;
// The Queen's share is added twice, before and after she loads: 0.05 + 0.05 + 0.9 = 1. With
// LoadHud's 0.4 and two teams at 0.3 each, the bar ends at 1.
constexpr float kQueenShareOfTeam = 0.05f, kCardsShareOfTeam = 0.9f;

// Not the same set as IsPvpMode: training has the versus screen but isn't PvP, and a challenge is
// PvP without this screen.
bool HasVersusScreen(GAME_MODE mode) {
    return mode == GAME_MODE::SINGLE_TRAINING || mode == GAME_MODE::PVP ||
           mode == GAME_MODE::PVP_FRIEND;
}

/// Moves the bar, and gives it a frame to be seen.
Routine ShowProgress(float progress) {
    QD::LOADINGSCREEN::SetProgress(progress);
    co_await NextFrame();
}

// Not a coroutine itself, so the sum is taken at the call and the returned routine only has to be
// awaited.
Routine AddProgress(float share) { return ShowProgress(QD::LOADINGSCREEN::Progress() + share); }

Routine TwoFrames() {
    co_await NextFrame();
    co_await NextFrame();
}

void TakeBattleInfo(const CSingleLoadStart& battle) {
    BiBattleInfo::BattleStatus = BiBattleInfo::STATUS::LOADING;
    BiBattleInfo::bReplay = false;
    field::TakeStage(battle);
    BiBattleInfo::myTeamIndex = battle.bMyTeamType;
}

template <typename T>
Ref<T> Make(const std::string& template_name) {
    T* component = engine::Instantiate(template_name).GetInChildren<T>(engine::Include::Inactive);
    if (!component) throw core::Error(template_name + " lacks its component");
    return component;
}

template <typename Grid>
Ref<Grid> MakeGrid(const std::string& template_name) {
    const Ref<Grid> grid = Make<Grid>(template_name);
    grid->Init();
    return grid;
}

// Runs before the HUD's Init, and needs myTeamIndex for the picker.
void MakePlacementAids(UH_Battle& hud) {
    hud.spotPicker = Make<BiSpotPicker>("Util/SpotPicker");
    hud.spotPicker->Init(BiBattleInfo::myTeamIndex);
    hud.spotHighlighter = hud.spotPicker->object().Get<BiSpotHighlighter>();
    hud.spotHighlighter->Init();
    hud.spotGrid = MakeGrid<BiGrid>("Util/SpotGrid");
    hud.spotGridTennis = MakeGrid<BiGridDouble>("Util/SpotGridDouble");
    hud.spotTeleport = MakeGrid<BiGridTeleport>("Util/SpotGridTeleport");
    hud.currentGrid = hud.spotGrid;
}

}  // namespace

void BiBattleClient::Load(const LoadMessage& packet) {
    // Ends a load still under way, so that two never build the same battle at once. The load
    // routine takes the packet by value, because it outlives this call and a reference could
    // dangle.
    StopAllRoutines();
    StartRoutine(load(packet));
}

Routine BiBattleClient::load(LoadMessage packet) {
    // On their own, so that an error ends the steps but not this routine.
    co_await StartRoutine(LoadSteps(packet));
    // State reports the outcome: LoadSteps sets Done once the map, HUD, teams and fog are up, so
    // an error in a later step doesn't count as a failed load.
    if (State == LoaderState::Done) co_return;
    State = LoaderState::Error;
    // The steps may have stopped with the wait indicator or the curtain still up, which could
    // cover the popup.
    MeGM::ResponseWait()->Hide();
    MeGM::DarkCurtain()->Off(kUncoverFade);
    NL_OK::Instance()->Show({NL_OK::MATCH_DROP});
}

Routine BiBattleClient::LoadSteps(LoadMessage packet) {
    // A reference into the message, which the routine's own packet keeps alive across the waits.
    const CSingleLoadStart& battle = packet->LoadStart;
    Clear();
    co_await NextFrame();

    State = LoaderState::Loading;
    QD::LOADINGSCREEN::Init();
    CiResourcePool::Open();
    NiProxy_C2PVP::Send_C_PVP_REC_MODE();
    co_await NextFrame();

    nextFogUpdateTime = 0;
    TakeBattleInfo(battle);
    const GAME_MODE mode = BiBattleInfo::GameMode;
    co_await OpenLoadingScreen(packet);
    co_await TwoFrames();

    MeGM::ResponseWait()->Hide();
    field::PlayBattleMusic();
    co_await MeGM::DarkCurtain()->Hide(kUncoverFade);
    if (HasVersusScreen(mode)) {
        // LoadingStart waits for the hold here; a challenge has already called it in
        // OpenLoadingScreen.
        co_await Seconds(kVersusScreenHold);
        MeGM::LoadingScreen()->LoadingStart();
    }

    co_await LoadMap();
    // The HUD comes before the teams, because load_team fills its card slots. Each team then
    // starts from where the bar stands.
    co_await LoadHud(battle.nPlayTime);
    for (uint8_t team = 0; team < field::kTeamCount; ++team) {
        co_await load_team(battle.arrMatchTeamInfo[team], team == BiBattleInfo::myTeamIndex,
                           QD::LOADINGSCREEN::Progress(), kTeamShare);
    }
    BiFOW::Create(BiFOW::kFieldWidth, BiFOW::kFieldLength, fog_color_);
    // Set before the server is told, so that IsOnField already holds when messages prompted by the
    // load's completion arrive.
    State = LoaderState::Done;
    co_await ShowProgress(1);

    NiProxy_C2PVP::Send_C_PVP_MATCH_LOAD_COMPLETE();
    // With the challenge added, this covers every IsPvpMode mode plus training.
    if (HasVersusScreen(mode) || mode == GAME_MODE::PVP_CHALLENGE)
        MeGM::LoadingScreen()->SetState(CiTextContainer::Get(kTextWaitingForOpponent));
}

Routine BiBattleClient::OpenLoadingScreen(LoadMessage packet) {
    const GAME_MODE mode = BiBattleInfo::GameMode;
    const Ref<NUScreen> screen = MeGM::LoadingScreen();
    if (mode == GAME_MODE::PVP_CHALLENGE) {
        // The screen is up already, from choosing the deck.
        screen->LoadingStart();
        co_await TwoFrames();
        // A challenge is PvP, so it runs on the real clock; the early return skips the curtain and
        // the screen's Show.
        BiTimer::SetIsPauseTimer(false);
        co_await NextFrame();
        co_return;
    }

    if (HasVersusScreen(mode)) co_await Seconds(kBeforeVersusScreen);
    co_await MeGM::DarkCurtain()->Show(kCoverFade);
    co_await TwoFrames();
    // Only after the curtain has closed, so the windows aren't seen to vanish.
    NUStack::Clear();
    // Only a battle that nobody else takes part in can be paused.
    BiTimer::SetIsPauseTimer(!IsPvpMode(mode) ||
                             IsInTutorial(NetDefine::TUTORIAL_INDEX::PVP_1_WIN) ||
                             IsInTutorial(NetDefine::TUTORIAL_INDEX::PVP_2_WIN));
    if (HasVersusScreen(mode)) {
        screen->Show(mode, *packet);
    } else {
        co_await screen->ShowTip();
    }
    co_await NextFrame();
}

Routine BiBattleClient::LoadMap() {
    co_await field::LoadMap(fog_color_);
    DirLight = QD::OPTION::ApplySQ();
    co_await ShowProgress(0.32f);
}

Routine BiBattleClient::LoadHud(int play_seconds) {
    const bool endless = QD::Config::CHEATER() && TEMP_TransparentUI::Infinite_Time;
    BiBattleInfo::BattleDuration = endless ? kEndlessBattle : static_cast<float>(play_seconds);
    BiBattleInfo::BattleUnscaledStartTime = 0;
    BiBattleInfo::BattleCancelTime = QD::CONST::MaxCancelTime;
    BiBattleInfo::BattleUI = Make<UH_Battle>("UI/UI_Battle");
    co_await ShowProgress(0.33f);

    MakePlacementAids(*BiBattleInfo::BattleUI);
    co_await ShowProgress(0.35f);

    BiBattleInfo::BattleUI->Init();
    co_await ShowProgress(0.4f);
}

// For the first team, a begin of 0.4 and a maximum of 0.3 give 0.415, then 0.43 once the Queen is
// in; with 9 cards each adds 0.27 / 9 = 0.03, up to 0.7. The second team goes on from there.
Routine BiBattleClient::load_team(Shared<PMatchTeamInfo> teamInfo, bool isMyTeam,
                                  float beginProgress, float maxProgress) {
    const auto hq = field::AddTeam(*teamInfo);
    co_await ShowProgress(beginProgress + kQueenShareOfTeam * maxProgress);

    co_await field::LoadQueen(*hq, *teamInfo);
    co_await AddProgress(kQueenShareOfTeam * maxProgress);

    const Ref<UH_Battle> hud = BiBattleInfo::BattleUI;
    for (const auto& card : teamInfo->arrCardInfo) {
        co_await field::LoadCard(*hq, card);
        // Both teams' cards are loaded, but only the player's go into slots, and a slot number
        // outside slotList is skipped.
        if (isMyTeam && core::HasIndex(hud->slotList, card->bSlot))
            hud->slotList[card->bSlot]->SetData(hq->FindCommand(card->lCardIdx));
        // A team without cards never gets here, so the division can't be by zero; its share is
        // then made up by the final ShowProgress(1).
        co_await AddProgress(maxProgress * kCardsShareOfTeam /
                             static_cast<float>(teamInfo->arrCardInfo.size()));
    }
    hud->SetHQ(hq, isMyTeam);
}
