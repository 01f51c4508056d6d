/*
 * Run starts the SDK, awaits PlaySplash and only then loads the entry scene. PlaySplash awaits
 * ShowSplash twice, so the pictures follow one another and never overlap.
 */
#include "app/scenes/logo_scene.h"

#include "app/constants.h"
#include "engine/templates/schema.h"
#include "platform/service_manager.h"

using engine::Routine;

namespace {

constexpr float kSplashSeconds = 1.5f;

}  // namespace

void SH_Logo::Describe(engine::Schema<SH_Logo>& schema) { FIELDS(mainCam, go_OKWCI, go_VantorCI); }
REGISTER_COMPONENT(SH_Logo);

Routine SH_Logo::Run() {
    SDKManager::Instance()->Init();
    co_await PlaySplash();
    engine::World::LoadScene(QD::CONST::EntryScene);
}

Routine SH_Logo::PlaySplash() {
    co_await ShowSplash(go_VantorCI, engine::Color::Rgb(0xFFFFFF));
    co_await ShowSplash(go_OKWCI, engine::Color::Rgb(0x000000));
    // Lets one more frame pass after the last picture is hidden, before Run loads the next scene.
    co_await engine::NextFrame();
}

Routine SH_Logo::ShowSplash(engine::Ref<engine::Object> picture, engine::Color ground) {
    mainCam->background = ground;
    picture->SetActive(true);
    co_await engine::Seconds(kSplashSeconds);
    picture->SetActive(false);
}
