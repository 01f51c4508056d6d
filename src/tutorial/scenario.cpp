#include "tutorial/scenario.h"

#include "app/game_manager.h"
#include "app/layers.h"
#include "lobby/home/home_screen.h"
#include "ui/popups/simple_popup.h"

namespace TUTO {
namespace {

std::map<TBase::Step, TBase::Factory>& Factories() {
    static std::map<TBase::Step, TBase::Factory> factories;
    return factories;
}

}  // namespace

bool TBase::Register(Step step, Factory factory) {
    return Factories().emplace(step, factory).second;
}

bool TBase::Exists(Step step) { return Factories().contains(step); }

TBase& TBase::AddTo(engine::Object& host, Step step) { return Factories().at(step)(host); }

engine::Routine TBase::AwaitReply(std::function<bool()> has_come) {
    while (!has_come()) {
        if (NL_Simple::IfActive()) throw core::Error("the tutorial cannot go on after a refusal");
        co_await engine::NextFrame();
    }
}

engine::Routine TBase::AwaitHomeScreen() {
    do {
        co_await engine::NextFrame();
    } while (!LH_Main::IfActive() || IsCurtainDown());
}

bool TBase::IsCurtainDown() { return MeGM::DarkCurtain()->object().IsActive(); }

void TBase::LendToOverlay(engine::Ref<NIWindow> window) {
    lent_.emplace_back(window, window->object().layer);
    window->object().SetLayerRecursively(QD::kTutorialUiLayer);
}

void TBase::ReturnWindows() {
    for (const auto& [window, layer] : std::exchange(lent_, {})) {
        if (window) window->object().SetLayerRecursively(layer);
    }
}

}  // namespace TUTO
