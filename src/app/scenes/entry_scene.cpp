#include "app/scenes/entry_scene.h"

#include "app/config.h"
#include "app/game_manager.h"
#include "app/options.h"
#include "app/patch/updater.h"
#include "battle_client/battle_timer.h"
#include "connection/game_proxy.h"
#include "connection/network_manager.h"
#include "data/client/text_container.h"
#include "engine/templates/schema.h"
#include "platform/analyzer.h"
#include "platform/service_manager.h"
#include "toolkit/controls/progress_bar.h"
#include "toolkit/widgets/label.h"

using engine::NextFrame;
using engine::Routine;

namespace {

constexpr int kTextLoggingIn = 189004;
constexpr int kTextLoadingTables = 229002;
constexpr int kTextCopyright = 229003;

}  // namespace

void SH_Entry::Describe(engine::Schema<SH_Entry>& schema) {
    FIELDS(go_Screen, pb_LoadingGage, lb_FileInfo, lb_Copyright);
    HANDLERS(OnClick_Screen);
}
REGISTER_COMPONENT(SH_Entry);

Routine SH_Entry::StartUp() {
    co_await PrepareDevice();

    CiAnalyzer::Analyzer_App_Launch();
    co_await CiUpdater::Instance()->GetConfig();
    if (QD::Config::CurrentServiceState->state() == QD::Config::State::ERROR) co_return;
    CiAnalyzer::Analyzer_StartSession();
    MeGM::Initialize();
    MeGM::DisableEditCameras();
    lb_Copyright->SetText(CiTextContainer::Get(kTextCopyright));
    co_await NextFrame();

    co_await MeGM::DownloadResources();
    co_await CiUpdater::Instance()->CheckDownloadResources();
    if (!CiUpdater::Instance()->HasAllResources()) co_return MeGM::ShowContentFailure();
    CiAnalyzer::Analyzer_Asset_Download_Complete();

    SetLoadingText(CiTextContainer::Get(kTextLoggingIn));
    co_await PellLogin();
    co_await GameServerLogin();

    SetLoadingText(CiTextContainer::Get(kTextLoadingTables));
    // Started on its own, so that an error in it does not end this routine too.
    co_await StartRoutine(LoadPacks());
    if (!packs_loaded_) co_return MeGM::ShowContentFailure();

    ShowProgress(false);
    go_Screen->SetActive(true);
}

Routine SH_Entry::PrepareDevice() {
    MeGM::DarkCurtain()->On();
    co_await NextFrame();
    MeGM::FirstEnter();
    ShowProgress(false);
    co_await NextFrame();
    co_await MeGM::ApplyLocalSettings();
    BiTimer::Reset();
    BiTimer::SetIsPauseTimer(false);
    co_await NextFrame();
}

Routine SH_Entry::PellLogin() {
    MeGM::ResponseWait()->Show();
    SDKManager::Instance()->EnterPell();
    while (!SDKManager::Instance()->isGetUserInfo) co_await NextFrame();
    MeGM::ResponseWait()->Hide();
}

Routine SH_Entry::GameServerLogin() {
    const auto wait = MeGM::ResponseWait();
    wait->SetMaintenance(true);
    wait->Show();
    CiNetworkMgr::Init();
    while (!CiNetworkMgr::isLogin) co_await NextFrame();
    wait->SetMaintenance(false);
    wait->Hide();
}

Routine SH_Entry::LoadPacks() {
    co_await MeGM::LoadTables();
    co_await MeGM::LoadEffectPack();
    packs_loaded_ = true;
}

void SH_Entry::ShowProgress(bool bShow) {
    pb_LoadingGage->object().SetActive(bShow);
    lb_FileInfo->object().SetActive(bShow);
}

void SH_Entry::SetGauge(float progress) { pb_LoadingGage->SetValue(progress); }

void SH_Entry::SetLoadingText(const std::string& msg) {
    lb_FileInfo->object().SetActive(true);
    lb_FileInfo->SetText(msg);
}

void SH_Entry::OnClick_Screen() {
    go_Screen->SetActive(false);
    NiProxy_C2G::Request_C_G_LOGIN(QD::OPTION::INFO::ID);
}
