#include "app/application.h"

#include "app/game_manager.h"
#include "app/scenes/restart_scene.h"
#include "core/encryptor.h"
#include "core/files.h"
#include "core/log.h"
#include "core/main_thread.h"
#include "core/settings.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/services/device.h"
#include "engine/window.h"
#include "platform/sdk/account.h"

namespace {

void LoadSettings(const std::filesystem::path& file) {
    core::Settings::Current() = core::Settings::Load(file);
    // Nothing can start without these, so they are asked for now.
    core::Settings::Current().Text("content.host");
    PatchTool::Encryptor::RequireKeys();
}

void OpenProfile(const std::string& name) {
    if (!core::IsPlainFileName(name)) throw core::Error("\"" + name + "\" cannot name a profile");
    engine::Device::SetFolders(core::UserDataFolder() / "profiles" / name,
                               core::UserCacheFolder() / "profiles" / name);
    core::LogToFile(engine::Device::DataFolder() / "queenfall.log");
}

std::shared_ptr<const engine::Template> ReadScene(const std::string& name) {
    if (!engine::BuiltIn().Has("scenes/" + name + ".yaml")) {
        throw core::Error("there is no scene \"" + name + "\"");
    }
    return engine::BuiltIn().Load<engine::Template>("scenes/" + name);
}

}  // namespace

Application::Application(const Options& options) {
    quit_requested_ = false;
    LoadSettings(options.settings);
    const auto scene = ReadScene(options.scene);
    OpenProfile(options.profile);
    window_ = std::make_unique<engine::Window>(
        engine::Window::Options{.title = "Queenfall",
                                .offscreen = options.offscreen,
                                .smooth_captures = options.smooth_captures});
    if (!options.offscreen) audio_ = std::make_unique<engine::AudioDevice>();
    engine::World::LoadScene(options.scene, scene, engine::SceneMode::Alone);
}

Application::~Application() {
    engine::World::Reset();
    // The platform's services keep their files in this profile.
    VPA::VPAccount::Instance().Attach(nullptr);
    core::MainThread::Clear();
    // To the tables, another start in this process is a restart.
    SH_Restart::ForgetRecords();
    MeGM::bRestart = true;
    // Assets hold textures and sounds, which have to go before their devices do.
    engine::BuiltIn().ReleaseUnused();
}

void Application::Run() {
    window_->Run([] { return !quit_requested_; });
}
