// The game manager's changes of scene, resolution and language.
#include "app/game_manager.h"
#include "app/loading_screen.h"
#include "app/options.h"
#include "app/resolution.h"
#include "app/resources/data_loader.h"
#include "app/resources/map_builder.h"
#include "battle_client/battle_client.h"
#include "battle_hud/replay/replay_client.h"
#include "core/log.h"
#include "core/text.h"
#include "data/client/table_loader.h"
#include "data/table_pack.h"
#include "engine/render/screen.h"
#include "toolkit/touch/event_camera.h"
#include "ui/notice_badge.h"
#include "ui/widgets/localize.h"
#include "ui/widgets/resolution_corrector.h"
#include "ui/window_stack.h"

using engine::NextFrame;
using engine::Routine;
using engine::World;

namespace {

// In seconds.
constexpr float kStartUpFade = 0.3f;
constexpr float kOptionFade = 0.1f;

constexpr float kMapShareOfLobbyLoad = 0.5f;

Routine ApplyResolution() {
    using namespace QD::OPTION::GAME;
    const glm::ivec2 native(maxWidth, maxHeight);
    // Without a size for the option the resolution stays as it is, but the correctors below still
    // run.
    if (const auto size = ResolutionFor(RQ, native)) {
        // The window may have been resized since its native size was taken.
        engine::Screen::SetResolution(*size * engine::Screen::NativeSize() / native);
    }
    co_await NextFrame();
    for (auto* corrector : World::FindAll<NUResolutionCorrector>()) corrector->OnChangeResolution();
    co_await NextFrame();
}

/// Whether it could be read.
bool ReadTextTables(const engine::HttpResponse& pack) {
    try {
        // Thrown here so that a failed download is logged and reported in the same way as a
        // damaged pack.
        if (!pack.Ok()) throw core::Error(pack.error);
        const core::WorkBudget work("the table pack", PVPServer::kTablePackWork);
        const auto bundle = engine::Bundle::FromMemory(pack.body, QD::CONST::TablePack);
        for (const std::string& name : bundle->Files()) {
            // Only the text tables depend on the language; the pack's other tables are left as
            // loaded.
            if (core::Contains(name, "text_"))
                CiTableLoader::parseFileObject(name, bundle->Read(name));
        }
        return true;
    } catch (const core::Error& error) {
        core::LogError("[Error] : the texts cannot be loaded: {}", error.what());
        return false;
    }
}

/// Raises the flag while it lives, however the routine that holds it ends.
class LoadingLobby {
public:
    explicit LoadingLobby(bool& flag) : flag_(flag) { flag_ = true; }
    ~LoadingLobby() { flag_ = false; }
    // A copy would lower the flag on its own end, while the load that raised it still runs.
    LoadingLobby(const LoadingLobby&) = delete;
    LoadingLobby& operator=(const LoadingLobby&) = delete;

private:
    bool& flag_;
};

}  // namespace

void MeGM::LoadScene(const std::string& sceneName) {
    NUStack::Clear();
    World::LoadScene(sceneName);
}

void MeGM::RestartGame() {
    // Makes `LoadTables` empty the old tables before it reads them again.
    bRestart = true;
    // Does nothing when the native size is known, so a restart keeps the one taken first.
    InitResolution();
    BiBattleClient::EmergencyExit();
    BiReplayClient::EmergencyExit();
    LoadScene(QD::CONST::RestartScene);
}

void MeGM::LoadMainScene(float duration) {
    NUStack::Clear();
    // Tested here because the routine itself would wait for the running load and then load a
    // second time.
    if (!instance_->loadingLobby_) instance_->StartRoutine(instance_->loadmainscene(duration));
}

Routine MeGM::loadmainscene(float duration) {
    // The lobby reload of a change of language may come while another load runs.
    while (loadingLobby_) co_await NextFrame();
    // Nothing is awaited between the loop's last test and this line, so when two loads wait, one
    // raises the flag and the other goes on waiting.
    const LoadingLobby loading(loadingLobby_);
    // A change of language arrives with the loading screen already up and skips the curtain.
    if (!nu_Screen->object().IsActiveInHierarchy()) {
        co_await nu_Curtain->Show(duration);
        co_await nu_Screen->ShowTip();
        co_await NextFrame();
        QD::LOADINGSCREEN::Init();
        co_await nu_Curtain->Hide(duration);
    }

    const CiMapBuilder::ProgressRange range{0, kMapShareOfLobbyLoad};
    co_await CiMapBuilder::Build(QD::ResourceExtType::None, QD::CONST::LobbyScene, range);
    // Read before `Dispose`, which runs ahead of the check so that a failed build is released too.
    const bool has_map = CiMapBuilder::State == QD::LoaderState::Done;
    CiMapBuilder::Dispose();
    if (!has_map) co_return ShowContentFailure();
    co_await NextFrame();

    const auto load = World::LoadScene(QD::CONST::MainScene, engine::SceneMode::Added);
    while (!load->done) {
        // The map fills the bar to 0.5 and the scene the rest: at a scene progress of 0.4 the bar
        // stands at 0.7.
        QD::LOADINGSCREEN::SetProgress(engine::Lerp(kMapShareOfLobbyLoad, 1.f, load->Progress()));
        co_await NextFrame();
    }
    QD::LOADINGSCREEN::SetProgress(1);
    if (!load->error.empty()) ShowContentFailure();
    co_await NextFrame();
}

Routine MeGM::ApplyLocalSettings() {
    co_await ApplyResolution();
    co_await DarkCurtain()->Hide(kStartUpFade);
}

void MeGM::ChangeResolution() {
    // `isProcessing` is shared with the change of language, so a request made during either one is
    // dropped, not queued.
    if (!instance_->isProcessing) instance_->StartRoutine(instance_->RunResolutionChange());
}

Routine MeGM::RunResolutionChange() {
    nu_Wait->Show();
    isProcessing = true;
    if (World::SceneName() != QD::CONST::EntryScene) co_await nu_Curtain->Show(kOptionFade);
    co_await ApplyResolution();
    co_await NextFrame();
    co_await NextFrame();
    co_await nu_Curtain->Hide(kOptionFade);
    isProcessing = false;
    nu_Wait->Hide();
}

void MeGM::LetterBox() {
    // The first call attaches the corrector to the camera; after that `ApplyResolution` can find
    // it with the others.
    instance_->uiCam->object().GetOrAdd<NUResolutionCorrector>().OnChangeResolution();
}

void MeGM::ChangeLanguage() {
    if (!instance_->isProcessing) instance_->StartRoutine(instance_->RunLanguageChange());
}

Routine MeGM::RunLanguageChange() {
    nu_Wait->Show();
    isProcessing = true;
    co_await nu_Curtain->Show(kOptionFade);
    co_await nu_Screen->ShowTip();
    co_await nu_Curtain->Hide(kOptionFade);

    const auto pack = CiDataLoader::Request(QD::ResourceExtType::PAK, QD::CONST::TablePack);
    co_await pack->Finished();
    // The built-in texts change only once the pack has arrived, so a failed download does not
    // switch them.
    if (pack->Response().Ok()) PrepareDefaultText();
    if (ReadTextTables(pack->Response())) {
        co_await ReloadLobby();
    } else {
        // No lobby load follows to take over the loading screen, so it is taken down here.
        nu_Screen->Hide();
        nu_Wait->Hide();
    }
    isProcessing = false;
}

Routine MeGM::ReloadLobby() {
    co_await NextFrame();
    NUStack::Clear();
    NUNotice::Init();
    // Inactive objects are included, since a hidden window would otherwise open in the old
    // language.
    for (auto* label : object().GetAllInChildren<NULocalize>(engine::Include::Inactive)) {
        label->OnChangeLanguage();
    }
    co_await NextFrame();
    // Awaited directly instead of through `LoadMainScene`, which would drop the request during
    // another load. It also keeps `isProcessing` up until the lobby is there.
    co_await loadmainscene(2 * kOptionFade);
}
