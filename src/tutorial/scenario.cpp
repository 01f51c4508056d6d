#include "tutorial/scenario.h"

#include "app/game_manager.h"
#include "app/layers.h"
#include "app/loading_screen.h"
#include "app/sound_manager.h"
#include "core/clock.h"
#include "core/log.h"
#include "core/registration.h"
#include "data/client/text_container.h"
#include "handlers/game_handlers.h"
#include "lobby/home/home_screen.h"
#include "tutorial/widgets/text_boxes.h"
#include "ui/popups/simple_popup.h"

namespace TUTO {
namespace {

/// Longer than a search for an opponent.
constexpr double kLongestSilenceSeconds = 65;

std::map<TBase::Index, TBase::Factory>& Factories() {
    static std::map<TBase::Index, TBase::Factory> factories;
    return factories;
}

}  // namespace

bool TBase::Register(Index index, Factory factory, std::source_location where) {
    static std::map<Index, const char*> sources;
    const auto [first, added] = sources.emplace(index, where.file_name());
    if (!added)
        core::RefuseSecondEntry(fmt::format("two scenarios are for the lesson {}", EnumName(index)),
                                first->second, where.file_name());
    Factories().emplace(index, factory);
    return true;
}

bool TBase::Exists(Index index) { return Factories().contains(index); }

TBase& TBase::AddTo(engine::Object& host, Index index) { return Factories().at(index)(host); }

void TBase::Exit() {
    ReturnWindows();
    toolkit::ResetRows(std::exchange(aside_, {}));
}

void TBase::Run() {
    Manager().BlockInput(/*ui=*/true, /*tutorial=*/false);
    Manager().ExecuteCoroutine(run());
}

Routine TBase::Step(const char* name, Routine work) {
    core::LogDebug("[Tutorial] : {}", name);
    step_ = name;
    return work;
}

Routine TBase::Talk(int text_id, float y) { return Talk(CiTextContainer::Get(text_id), y); }

Routine TBase::Talk(std::string text, float y) {
    co_await TalkAndStayTinted(std::move(text), y);
    co_await Do(TTool::Close_TintWindow);
}

// The rows are a copy, since a lobby reload destroys the window that holds them; each then reads as
// null.
Routine TBase::Talk(int text_id, toolkit::RowsAside rows) {
    // The rows move aside while the tint comes up, and back while the box and the tint go, so that
    // the next phase starts as the tint has gone.
    MoveAside(rows, true);
    co_await TalkUntilNext(CiTextContainer::Get(text_id), kTalkY);
    MoveAside(rows, false);
    co_await Do(TTool::Close_CharacterWindow);
    co_await Do(TTool::Close_TintWindow);
    co_await StandAside(rows, false);
}

void TBase::MoveAside(const toolkit::RowsAside& rows, bool aside) {
    if (aside) aside_.insert(aside_.end(), rows.begin(), rows.end());
    for (const auto& row : rows) {
        if (row) row->Play(aside);
    }
}

Routine TBase::StandAside(toolkit::RowsAside rows, bool aside) {
    MoveAside(rows, aside);
    while (std::ranges::any_of(rows, [](const auto& row) { return row && row->IsPlaying(); }))
        co_await NextFrame();
}

Routine TBase::TalkAndStayTinted(std::string text, float y) {
    co_await TalkUntilNext(std::move(text), y);
    co_await Do(TTool::Close_CharacterWindow);
}

Routine TBase::TalkUntilNext(std::string text, float y) {
    co_await Do(TTool::Open_TintWindow);
    // The text begins in the frame in which the box has opened; waiting for the next would leave
    // the box empty for longer, the more so the slower the frames.
    co_await Do([&](Action typed) {
        TTool::Open_CharacterWindow(Vec2(0, y),
                                    [text, typed] { TTool::Text_CharacterExplain(text, typed); });
    });
    co_await Do(TTool::Open_NextButton, std::ref(*Tools().tb_Character->anc_Next));
    co_await Do(TTool::Click_NextButton);
}

Routine TBase::Focus(Vec2 position, Vec2 size, float box_y, int text_id) {
    co_await Do(TTool::Open_FocusWindow, position, size);
    co_await ExplainFocus(box_y, text_id);
}

Routine TBase::ExplainFocus(float box_y, int text_id) {
    co_await Explain(box_y, text_id);
    co_await Do(TTool::Open_NextButton, std::ref(*Tools().tb_Explain->anc_Next));
    co_await Do(TTool::Click_NextButton);
    co_await CloseExplanation();
    co_await Do(TTool::Close_FocusWindow);
}

Routine TBase::Explain(float box_y, int text_id) {
    co_await Do([&](Action typed) {
        TTool::Open_ExplainWindow(Vec2(0, box_y),
                                  [text_id, typed] { TTool::Text_SimpleExplain(text_id, typed); });
    });
}

Routine TBase::CloseExplanation() {
    return Do([](Action closed) { TTool::Close_ExplainWindow(closed); });
}

Routine TBase::PressThis(Vec2 position, Vec2 size) {
    return PressThis(position, size, CiSoundMgr::kNext);
}

Routine TBase::PressThis(Vec2 position, Vec2 size, int sound) {
    co_await Do(TTool::Show_PressThis, position, size);
    TTool::Click_PressThis(sound);
}

// Nothing repeats what was lost with a link, and a lesson leaves the player nothing to touch.
Routine TBase::AwaitReplyOrFailure(std::function<bool()> has_come) {
    for (auto since = core::Clock::RealElapsed(); !NL_Simple::IfActive() && !has_come();) {
        const core::TimeSpan now = core::Clock::RealElapsed();
        if (MeGM::LoadingScreen()->object().IsActive()) since = now;
        if ((now - since).TotalSeconds() > kLongestSilenceSeconds)
            NiStub_G2C::ShowError_Simple(Protocol::ErrorNum::NOT_RESPONSE_PACKET);
        co_await NextFrame();
    }
}

Routine TBase::AwaitReply(std::function<bool()> has_come) {
    co_await AwaitReplyOrFailure(std::move(has_come));
    if (NL_Simple::IfActive()) throw core::Error("the tutorial cannot go on after a refusal");
}

Routine TBase::AwaitHomeScreen() {
    do {
        co_await NextFrame();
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
