// The game manager's steps of start-up.
#include "app/game_manager.h"
#include "app/options.h"
#include "app/patch/updater.h"
#include "app/resources/data_loader.h"
#include "app/resources/resource_pool.h"
#include "battle_client/battle_timer.h"
#include "battle_fx/effect_pack.h"
#include "core/log.h"
#include "data/client/table_loader.h"
#include "data/table_pack.h"
#include "engine/render/screen.h"
#include "engine/services/device.h"
#include "ui/popups/simple_popup.h"

using engine::NextFrame;
using engine::Routine;

namespace {

constexpr int kTextDownloadFailed = 180066;
constexpr char kEffectPack[] = "effectpack";

}  // namespace

void MeGM::FirstEnter() {
    InitResolution();
    QD::OPTION::Load();
    // Needs the options loaded, since the language picks the file.
    PrepareDefaultText();
}

void MeGM::InitResolution() {
    using namespace QD::OPTION::GAME;
    // The native size is taken once per process. `ApplyResolution` measures later changes of the
    // window against it, so overwriting it would upset that ratio.
    if (maxWidth > 0 && maxHeight > 0) return;
    maxWidth = engine::Screen::NativeSize().x;
    maxHeight = engine::Screen::NativeSize().y;
    core::LogInfo("CurrentResolution : {} x {}", maxWidth, maxHeight);
}

void MeGM::PrepareDefaultText() {
    // For a language "en" this reads "text/text_default_en" from the built-in files, so these
    // texts need no download.
    const std::string name = "text_default_" + QD::OPTION::INFO::Language.Get();
    CiTableLoader::ParseDefaultText(name, engine::BuiltIn().Read("text/" + name));
}

void MeGM::Initialize() {
    engine::Device::SetScreenMaySleep(false);
    QD::CONST::InitResourcePath();
    BiTimer::SetIsPauseTimer(false);
    CheckDeleteBannerTexture();
    QD::OPTION::ApplyBGM();
    QD::OPTION::ApplySE();
}

Routine MeGM::DownloadResources() {
    co_await CiUpdater::Instance()->GetPatchInfo();
    co_await CiUpdater::Instance()->DownloadResources();
}

Routine MeGM::LoadTables() {
    // The tables are static and outlive the scene, so on a restart they still hold the last run's
    // contents.
    if (bRestart) ClearTables();
    // Shared with the loading routine, which reports failure by filling the string; empty means
    // success.
    const auto error = std::make_shared<std::string>();
    co_await CiTableLoader::LoadPack(QD::CONST::TablePack, error);
    if (!error->empty()) throw core::Error("the table pack cannot be loaded");
    co_await NextFrame();
    CiDataLoader::Dispose();
}

void MeGM::ClearTables() { PVPServer::ClearReferenceTables(); }

Routine MeGM::LoadEffectPack() {
    // An installed pack outlives a restart, so a second start returns here at once.
    if (DiEffectPack::GetInstance()) co_return;
    co_await CiDataLoader::Load(QD::ResourceExtType::None, kEffectPack);
    const auto pack = CiDataLoader::CurrentObject();
    // Only this load makes a pack the one that units wear.
    engine::Object* const copy =
        pack && pack->Root().Get<DiEffectPack>() ? CiResourcePool::Kept(*pack) : nullptr;
    // Covers three failures: nothing was loaded, the root carries no `DiEffectPack`, or the copy
    // could not be installed.
    if (!copy || !DiEffectPack::Install(*copy))
        throw core::Error("the effect pack cannot be loaded");
    // Comes after the copy is made and installed, since `pack` is the loader's current object
    // until then.
    CiDataLoader::Dispose();
    co_await NextFrame();
}

void MeGM::ShowContentFailure() {
    // Also used by the lobby's load, for a map that was not built and for a scene that ended with
    // an error.
    NL_Simple::ShowText(kTextDownloadFailed, NL_Simple::FAIL_DOWNLOAD);
}
