/*
 * Starts and ends tutorial scenarios and keeps the interface's touch layers in step with them.
 * RequestTutorial shuts input and asks the server, or for the match lessons goes straight to
 * PlayTutorial, which ends the running scenario, records the new step and runs its scene. Routines
 * handed to ExecuteCoroutine run under Supervise, which calls StopTutorial when one fails. The
 * open layers are computed from IsBlocked and IsTutorialBlocked, which BlockInput sets.
 */
#include "tutorial/tutorial_manager.h"

#include "app/game_manager.h"
#include "app/layers.h"
#include "connection/battle_link.h"
#include "connection/game_proxy.h"
#include "connection/network_manager.h"
#include "core/format.h"
#include "core/log.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "net/protocol/game/tutorial_messages.h"
#include "toolkit/touch/event_camera.h"
#include "tutorial/scenario.h"

namespace TUTO {
namespace {

using Step = TManager::Step;

constexpr engine::LayerMask maskID_UI = engine::MaskOf(engine::kUiLayer);
constexpr engine::LayerMask maskID_Tutorial = engine::MaskOf(QD::kTutorialUiLayer);
constexpr engine::LayerMask maskID_System = engine::MaskOf(QD::kSystemUiLayer);

void LogUnknown(Step step) {
    core::LogError("튜토리얼 : 없는 인덱스 들어옴 ({})", core::ToString(step));
}

bool BringsCards(Step step) {
    return step == Step::SUMMON || step == Step::PVP_1_CUBE_OPEN || step == Step::PVP_2_CUBE_OPEN;
}

// The flag is set only if the routine returns normally; an exception skips that line, which is how
// Supervise tells failure from success. It is shared because either routine can be gone before the
// other.
engine::Routine RunToItsEnd(engine::Routine routine, std::shared_ptr<bool> ended) {
    co_await std::move(routine);
    *ended = true;
}

}  // namespace

void TManager::Describe(engine::Schema<TManager>& schema) {
    FIELDS(TEST_OPENING, TEST_SUMMON, TEST_UNIT_ENHANCE, TEST_CREATE_NICK, TEST_AUTO_GAME,
           TEST_PVP_5, TEST_PVP_1_WIN, TEST_PVP_1_CUBE_OPEN, TEST_PVP_2_WIN, TEST_PVP_2_CUBE_OPEN);
    OPTIONAL_FIELDS(Tools);
}
REGISTER_COMPONENT(TManager);

void TManager::OnCreate() {
    UICam = MeGM::Instance()->uiCam;
    UICam->event_mask = maskID_UI | maskID_System;
    // The callback holds a Ref and checks it, since a tap may come after the manager is gone.
    UICam->on_missed_tap = [manager = engine::Ref<TManager>(*this)] {
        if (manager) manager->OnMissedTap();
    };
}

// While both layers are shut, as after RequestTutorial, a missed tap gets no answer.
void TManager::OnMissedTap() const {
    // Only the overlay takes touches, and the player has tapped beside what it offers.
    if (IsPlaying && IsBlocked && !IsTutorialBlocked && Tools) Tools->PointOutTheWay();
}

void TManager::OnStart() {
    if (TEST_PVP_5 || !ForcedSteps().empty()) Init();
}

void TManager::Init() {
    if (std::exchange(IsInitialized, true)) return;
    // Tools may already be set; otherwise the prebuilt tree is searched, inactive objects
    // included, and only then is a new overlay instantiated.
    if (!Tools) Tools = PrebuiltRoot().GetInChildren<TTool>(engine::Include::Inactive);
    if (!Tools)
        Tools = engine::Instantiate("UI/TU_Tools", MeGM::Instance()->go_UIRoot.get()).Get<TTool>();
}

std::vector<Step> TManager::ForcedSteps() const {
    const std::pair<Step, bool> switches[] = {
        {Step::OPENING, TEST_OPENING},
        {Step::SUMMON, TEST_SUMMON},
        {Step::UNIT_ENHANCE, TEST_UNIT_ENHANCE},
        {Step::CREATE_NICK, TEST_CREATE_NICK},
        {Step::AUTO_GAME, TEST_AUTO_GAME},
        {Step::PVP_1_WIN, TEST_PVP_1_WIN},
        {Step::PVP_1_CUBE_OPEN, TEST_PVP_1_CUBE_OPEN},
        {Step::PVP_2_WIN, TEST_PVP_2_WIN},
        {Step::PVP_2_CUBE_OPEN, TEST_PVP_2_CUBE_OPEN},
    };
    std::vector<Step> steps;
    for (const auto& [step, on] : switches) {
        if (on) steps.push_back(step);
    }
    return steps;
}

bool TManager::IsCleared(Step step) const {
    // A switch wins over the server's list, so a completed step can be played again.
    if (std::ranges::count(ForcedSteps(), step) > 0) return false;
    for (const auto& entry : NiStub_G2C::TutorialList) {
        if (step == entry->nTutoID) return entry->bComplete;
    }
    return true;
}

void TManager::RequestTutorial(Step step, const Args& args) {
    // Checked before input is shut, since no scenario would follow to open it again.
    if (!TBase::Exists(step)) return LogUnknown(step);
    BlockInput(/*ui=*/true, /*tutorial=*/true);
    switch (step) {
        case Step::PVP_1_WIN:
        case Step::PVP_2_WIN: return PlayTutorial(step, nullptr);
        case Step::CREATE_NICK:
            return NiProxy_C2G::C_G_TUTORIAL_EVENT(step, args.Get<std::string>(0));
        case Step::AUTO_GAME: return NiProxy_C2G::C_G_TUTORIAL_EVENT(step, args.Get<ObjectId>(0));
        default: return NiProxy_C2G::C_G_TUTORIAL_EVENT(step);
    }
}

void TManager::PlayTutorial(Step step, const Event& packet) {
    Init();
    // Comes before the check of the step, so that even an unknown one ends the old scenario and
    // reopens the interface that RequestTutorial shut.
    StopTutorial();
    NetData = step == Step::OPENING ? nullptr : packet;
    if (!TBase::Exists(step)) return LogUnknown(step);
    if (BringsCards(step) && packet) {
        for (const auto& card : packet->listCard) NiStub_G2C::SetInvenCard(*card);
    }
    IsPlaying = true;
    CurrentNetID = step;
    CurrentScene = TBase::AddTo(object(), step);
    CurrentScene->Run();
}

void TManager::StopTutorial() {
    IsPlaying = false;
    CurrentNetID = Step::MAX;
    // Emptied before Exit, so that a StopTutorial called from within it does not exit the same
    // scene twice.
    if (const auto scene = std::exchange(CurrentScene, nullptr)) {
        scene->Guarded([&] { scene->Exit(); });
        scene->Destroy();
    }
    CleanUp();
    BlockInput(/*ui=*/false, /*tutorial=*/true);
}

void TManager::ExecuteCoroutine(engine::Routine routine) {
    StartRoutine(Supervise(std::move(routine)));
}

// A tutorial that is stopped takes this routine with it, so only a failure gets past the wait.
engine::Routine TManager::Supervise(engine::Routine routine) {
    const auto ended = std::make_shared<bool>(false);
    const engine::RoutineHandle running = StartRoutine(RunToItsEnd(std::move(routine), ended));
    co_await running;
    if (*ended || !CurrentScene) co_return;
    core::LogError("[Error] : the tutorial {} stops at its step {}", core::ToString(CurrentNetID),
                   CurrentScene->CurrentStep());
    // Has to be the last statement: CleanUp stops all routines of this component, this one
    // included. The log line comes first because it still needs CurrentScene.
    StopTutorial();
}

void TManager::CleanUp() {
    StopAllRoutines();
    if (Tools) Tools->CleanUp();
}

void TManager::AddScenarioCube(
    NetworkLib::List<Protocol::CGamePacket::CPvpRewardItem>& cubes) const {
    if (const auto cube = CurrentScene ? CurrentScene->LessonCube() : nullptr)
        cubes.push_back(cube);
}

void TManager::BlockInput(bool ui, bool tutorial) {
    IsBlocked = ui;
    IsTutorialBlocked = tutorial;
    UICam->event_mask = OpenLayers();
}

void TManager::GlobalBlockRefresh() {
    // Zero shuts out the system popups as well. The two flags stay as they are, so a later refresh
    // brings the same layers back.
    if (UICam) UICam->event_mask = MeGM::InputBlockAll() ? 0 : OpenLayers();
}

engine::LayerMask TManager::OpenLayers() const {
    // BlockInput(true, false), for example, leaves the system and tutorial layers open, and
    // BlockInput(false, true) the system and ordinary ones.
    return maskID_System | (IsBlocked ? 0 : maskID_UI) | (IsTutorialBlocked ? 0 : maskID_Tutorial);
}

void TManager::GamePause(NetDefine::TUTORIAL_PAUSE state) {
    if (CiNetworkMgr::socketClient) CiNetworkMgr::socketClient->SendTutoPause(state);
}

}  // namespace TUTO
