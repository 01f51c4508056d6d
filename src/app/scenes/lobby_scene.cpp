#include "app/scenes/lobby_scene.h"

#include "app/game_manager.h"
#include "app/loading_screen.h"
#include "app/options.h"
#include "app/resources/resource_pool.h"
#include "app/sound_manager.h"
#include "battle_fx/lobby_model.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "data/client/stage_records.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/services/device.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "lobby/campaign/chapter_map.h"
#include "lobby/challenge/challenge_screen.h"
#include "lobby/deck/deck_editor.h"
#include "lobby/home/home_screen.h"
#include "lobby/home/top_bar.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/pvp/pvp_hub.h"
#include "lobby/shop/shop_screen.h"
#include "tutorial/tutorial_manager.h"
#include "ui/notice_badge.h"
#include "ui/widgets/model_view_control.h"

using engine::NextFrame;
using engine::Routine;
using NetDefine::TUTORIAL_INDEX;
using QD::StayWhere;

namespace {

constexpr char kLobbyWindows[] = "lobby/windows/";
constexpr int kHighQuality = 2;
constexpr engine::Vec3 kOutOfSight{2000, 0, 0};
constexpr float kFadeSeconds = 0.3f;
/// How long a screen takes to lay itself out behind the curtain.
constexpr int kSettlingFrames = 3;

/// The tutorials that begin in the lobby, in order, and where the lobby opens for each.
constexpr std::pair<TUTORIAL_INDEX, StayWhere> kLobbyTutorials[] = {
    {TUTORIAL_INDEX::SUMMON, StayWhere::Lobby},
    {TUTORIAL_INDEX::PVP_1_WIN, StayWhere::Lobby},
    {TUTORIAL_INDEX::PVP_1_CUBE_OPEN, StayWhere::PVP_PVP},
    {TUTORIAL_INDEX::PVP_2_WIN, StayWhere::PVP_PVP},
    {TUTORIAL_INDEX::CREATE_NICK, StayWhere::Lobby},
};

std::optional<LH_PVP::TYPE> PvpTabOf(StayWhere place) {
    switch (place) {
        case StayWhere::PVP_PVP: return LH_PVP::TYPE::Main;
        case StayWhere::PVP_Record: return LH_PVP::TYPE::Record;
        case StayWhere::PVP_HallOfFame: return LH_PVP::TYPE::HallOfFame;
        default: return std::nullopt;
    }
}

void ShowChapterOf(int stage) {
    LH_ChapterSelect::Instance()->Show({LH_ChapterSelect::TYPE::Normal, stage});
}

/// Any place but the PVP screen.
void Open(StayWhere place) {
    const int stage = NiStub_G2C::UserInfo->nCurStage;
    switch (place) {
        case StayWhere::LastPlayedChapter: return LH_ChapterSelect::Instance()->Show();
        case StayWhere::NextStage: {
            const auto next = NiStub_G2C::GetNextStage(stage);
            return ShowChapterOf(next ? next->refID : stage);
        }
        case StayWhere::EditDeck: ShowChapterOf(stage); return LH_Deck::Instance()->Show();
        case StayWhere::Shop:
            ShowChapterOf(stage);
            return LH_Shop::Instance()->Show({LH_Shop::Category::Cube});
        case StayWhere::Lab:
            ShowChapterOf(stage);
            return LH_Shop::Instance()->Show({LH_Shop::Category::Lab});
        case StayWhere::Challenge: return LH_Challenge::Instance()->Show();
        default: return;
    }
}

}  // namespace

void SH_Main::Describe(engine::Schema<SH_Main>& schema) {
    FIELDS(tr_SlotHD, fx_Cube_Root, fx_Cube_List, ui_DragArea);
}
REGISTER_COMPONENT(SH_Main);

void SH_Main::OnCreate() {
    _instance = this;
    go_LobbyModel = engine::World::FindByTag("LobbyModel");
    windows_ = MeGM::BuildGroup("Lobby", kLobbyWindows);
    WatchPlayer();
}

void SH_Main::OnDestroy() {
    // The model on show goes with the scene.
    CiResourcePool::Withdraw(std::exchange(shownHolds_, {}));
    subscriptions_.clear();
    if (windows_) windows_->Destroy();
}

void SH_Main::WatchPlayer() {
    const auto watch = [this](auto& value, const char* name, auto refresh) {
        subscriptions_.push_back(value.Subscribe([name, refresh](auto current) {
            core::LogDebug("{} : {}", name, current);
            if (const auto bar = NP_Top::Instance()) ((*bar).*refresh)(current);
        }));
    };
    watch(NiStub_G2C::MyEXP_RP, "EXP", &NP_Top::RefreshEXP);
    watch(NiStub_G2C::MyLevel_RP, "Level", &NP_Top::RefreshLevel);
    watch(NiStub_G2C::MyEnergy_RP, "Energy", &NP_Top::RefreshEnergy);
    watch(NiStub_G2C::MyGold_RP, "Gold", &NP_Top::RefreshGold);
    watch(NiStub_G2C::MyCash_RP, "Cash", &NP_Top::RefreshCash);
    subscriptions_.push_back(NiStub_G2C::MyEnergy_RP.Subscribe([this](int16_t) {
        if (IsLoadingComplete) NiProxy_C2G::Request_C_G_ACTION_PVE();
    }));
}

Routine SH_Main::Enter() {
    BorrowLeaguePlanet();
    engine::Device::SetScreenMaySleep(true);
    MeGM::DisableEditCameras();
    NiProxy_C2G::Request_C_G_MAIN_ENTER(NUNotice::isGetNewCard);
    co_await NextFrame();

    if (auto* camera = engine::World::FindByTag("MainCamera")) ui_DragArea->Init(*camera);
    while (!IsLoadingComplete) co_await NextFrame();
    co_await MeGM::DarkCurtain()->Show(kFadeSeconds);
    MeGM::LoadingScreen()->Hide();
    Guarded([this] { RefreshScreens(); });
    LH_PVP::Instance()->gr_Main->AttachLeaguePlanet(*go_PVPPlanet);
    co_await NextFrame();

    QD::OPTION::ApplyBGM();
    QD::OPTION::ApplySE();
    QD::OPTION::ApplySQ();
    // These two are started on their own, so that a failure does not leave the curtain down.
    if (!NiStub_G2C::TutorialList.empty() && NiStub_G2C::WhereAmI != StayWhere::Challenge) {
        co_await StartRoutine(PassTutorialGate());
    }
    co_await StartRoutine(ReturnTo(NiStub_G2C::WhereAmI));
    MeGM::DarkCurtain()->Off(kFadeSeconds);
    MeGM::ResponseWait()->Hide();
}

void SH_Main::BorrowLeaguePlanet() {
    go_PVPPlanet = LH_PVP::Instance()->gr_Main->leagueStateAnimator->object();
    go_PVPPlanet->SetParent(&object());
    go_PVPPlanet->SetLocalPosition(kOutOfSight);
    go_PVPPlanet->SetLocalRotation(engine::kNoRotation);
    go_PVPPlanet->SetLocalScale(engine::Vec3(1));
}

void SH_Main::RefreshScreens() {
    NP_Top::Instance()->Refresh();
    LH_Main::Instance()->Refresh();
}

Routine SH_Main::PassTutorialGate() {
    const auto tutorial = TUTO::TManager::Instance();
    while (!tutorial->IsInitialized) co_await NextFrame();
    for (const auto& [index, place] : kLobbyTutorials) {
        if (tutorial->IsCleared(index)) continue;
        NiStub_G2C::WhereAmI = place;
        // The nickname is asked for before the server hears of it.
        index == TUTORIAL_INDEX::CREATE_NICK ? tutorial->PlayTutorial(index, nullptr)
                                             : tutorial->RequestTutorial(index);
        break;
    }
}

Routine SH_Main::ReturnTo(StayWhere place) {
    if (const auto tab = PvpTabOf(place)) {
        LH_PVP::Instance()->Show({*tab});
        while (!LH_PVP::Instance()->IsProcessed) co_await NextFrame();
        co_return;
    }
    Open(place);
    CiSoundMgr::PlayBGM(CiSoundMgr::kLobbyMusic);
    for (int frame = 0; frame < kSettlingFrames; ++frame) co_await NextFrame();
}

void SH_Main::Show_Models(bool isVisible) {
    if (!_instance) return;
    _instance->go_LobbyModel->SetActive(isVisible);
    CiSoundMgr::SetSEHD(isVisible);
    if (const auto unit = _instance->CurrentUnitHD) unit->targetMesh->SetEnabled(isVisible);
}

void SH_Main::Set_Model(int refID, const DiSetUnitHD& unit) {
    if (!_instance) return;
    Clear_Model();
    // The copy on show is live, beside the cache's own, and is counted as such until it goes.
    DiSetUnitHD* const shown =
        CiResourcePool::CopyUnitHD(unit, *_instance->tr_SlotHD, _instance->shownHolds_);
    if (!shown) return;
    DiSetUnitHD& copy = *shown;
    copy.SetMaterialQuality(QD::OPTION::GAME::GQ.Get() ? kHighQuality : 0);
    copy.SetShadowQuality(QD::OPTION::GAME::SQ.Get() ? kHighQuality : 0);
    _instance->CurrentUnitHDRefID = refID;
    _instance->CurrentUnitHD = copy;
    Show_Models(_instance->go_LobbyModel->IsActive());
    copy.object().SetActive(true);
}

void SH_Main::Clear_Model() {
    if (!_instance || !_instance->CurrentUnitHD) return;
    engine::Object& model = std::exchange(_instance->CurrentUnitHD, nullptr)->object();
    model.SetActive(false);
    model.SetParent(nullptr);
    model.Destroy();
    CiResourcePool::Withdraw(std::exchange(_instance->shownHolds_, {}));
    _instance->CurrentUnitHDRefID = 0;
    _instance->tr_SlotHD->SetLocalRotation(engine::kNoRotation);
    _instance->tr_SlotHD->SetLocalScale(engine::Vec3(1));
}

void SH_Main::Touch_Model(int touchCount) {
    if (!_instance || !_instance->CurrentUnitHD) return;
    if (touchCount == 1) _instance->CurrentUnitHD->Play_Animation("Touch1");
    if (touchCount == 2) _instance->CurrentUnitHD->Play_Animation("Touch2");
}
