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

void LogUnknown(Step step) {
    core::LogError("튜토리얼 : 없는 인덱스 들어옴 ({})", core::ToString(step));
}

bool BringsCards(Step step) {
    return step == Step::SUMMON || step == Step::PVP_1_CUBE_OPEN || step == Step::PVP_2_CUBE_OPEN;
}

}  // namespace

void TManager::Describe(engine::Schema<TManager>& schema) {
    FIELDS(TEST_OPENING, TEST_SUMMON, TEST_UNIT_ENHANCE, TEST_CREATE_NICK, TEST_AUTO_GAME,
           TEST_PVP_1_WIN, TEST_PVP_1_CUBE_OPEN, TEST_PVP_2_WIN, TEST_PVP_2_CUBE_OPEN);
}
REGISTER_COMPONENT(TManager);

void TManager::OnStart() {
    if (!ForcedSteps().empty()) Init();
}

void TManager::Init() {
    if (std::exchange(IsInitialized, true)) return;
    Tools = engine::Instantiate("UI/TU_Tools", MeGM::Instance()->go_UIRoot.get()).Get<TTool>();
    Tools->CleanUp();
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
    if (std::ranges::count(ForcedSteps(), step) > 0) return false;
    for (const auto& entry : NiStub_G2C::TutorialList) {
        if (step == entry->nTutoID) return entry->bComplete;
    }
    return true;
}

void TManager::RequestTutorial(Step step, const Args& args) {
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
    StopTutorial();
    NetData = step == Step::OPENING ? nullptr : packet;
    if (!TBase::Exists(step)) return LogUnknown(step);
    if (BringsCards(step)) {
        for (const auto& card : packet->listCard) NiStub_G2C::SetInvenCard(*card);
    }
    CurrentNetID = step;
    CurrentScene = TBase::AddTo(object(), step);
    BlockInput(/*ui=*/true, /*tutorial=*/false);
    StartRoutine(Supervise(CurrentScene));
}

engine::Routine TManager::Supervise(engine::Ref<TBase> scene) {
    co_await StartRoutine(scene->Run());
    if (CurrentScene == scene) StopTutorial();
}

void TManager::StopTutorial() {
    CurrentNetID = Step::MAX;
    if (const auto scene = std::exchange(CurrentScene, nullptr)) {
        scene->Exit();
        scene->Destroy();
    }
    StopAllRoutines();
    if (Tools) Tools->CleanUp();
    BlockInput(/*ui=*/false, /*tutorial=*/true);
}

void TManager::AddScenarioCube(
    NetworkLib::List<Protocol::CGamePacket::CPvpRewardItem>& cubes) const {
    if (const auto cube = CurrentScene ? CurrentScene->LessonCube() : nullptr)
        cubes.push_back(cube);
}

void TManager::BlockInput(bool ui, bool tutorial) {
    IsBlocked = ui;
    IsTutorialBlocked = tutorial;
    GlobalBlockRefresh();
}

void TManager::GlobalBlockRefresh() {
    engine::LayerMask mask = engine::MaskOf(QD::kSystemUiLayer);
    if (!IsBlocked) mask |= engine::MaskOf(engine::kUiLayer);
    if (!IsTutorialBlocked) mask |= engine::MaskOf(QD::kTutorialUiLayer);
    MeGM::Instance()->uiCam->event_mask = MeGM::InputBlockAll() ? 0 : mask;
}

void TManager::GamePause(NetDefine::TUTORIAL_PAUSE state) {
    if (CiNetworkMgr::socketClient) CiNetworkMgr::socketClient->SendTutoPause(state);
}

}  // namespace TUTO
