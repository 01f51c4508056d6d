#include "platform/desktop/prompt.h"

#include "data/client/text_container.h"
#include "engine/engine.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int kTextCancel = 200034;
constexpr int kTextOk = 200035;

struct PromptTexts {
    int title;
    int message;
    /// 0 where there is nothing to decide.
    int accept = 0;
};

PromptTexts TextsOf(ServicePrompt::Kind kind) {
    using enum ServicePrompt::Kind;
    switch (kind) {
        case SignIn: return {.title = 310001, .message = 310002, .accept = 310001};
        case Payment: return {.title = 310003, .message = 310004, .accept = 310005};
        case MonthlyOffer: return {.title = 310006, .message = 310007, .accept = 310008};
        case CustomerService: return {.title = 310009, .message = 310010};
        case WebAddress: break;
    }
    return {.title = 310011, .message = 310012};
}

/// Stands outside the window stack, as a phone's own screens do.
class ServiceSheet : public engine::Component {
public:
    void Open(ServicePrompt prompt) {
        const PromptTexts texts = TextsOf(prompt.kind);
        lb_Title->SetTextId(texts.title);
        lb_Message->SetText(CiTextContainer::Format(texts.message, prompt.subject));
        lb_Accept->SetTextId(texts.accept != 0 ? texts.accept : kTextOk);
        lb_Decline->SetTextId(kTextCancel);
        go_Decline->SetActive(texts.accept != 0);
        go_Decline->Parent()->Get<toolkit::Grid>()->Reposition();
        on_answer_ = std::move(prompt.on_answer);
    }

    /// Runs before the game's updates, which must not see a key that was meant for a sheet.
    static void TakeBackKey() {
        if (!engine::Input::WasPressed(engine::Key::Back)) return;
        const std::vector<ServiceSheet*> open = engine::World::FindAll<ServiceSheet>();
        if (open.empty()) return;
        engine::Input::Consume(engine::Key::Back);
        open.back()->OnClick_Decline();
    }

    static void Describe(engine::Schema<ServiceSheet>& schema) {
        FIELDS(lb_Title, lb_Message, lb_Accept, lb_Decline, go_Decline);
        HANDLERS(OnClick_Accept, OnClick_Decline);
    }

private:
    void OnClick_Accept() { Answer(true); }
    void OnClick_Decline() { Answer(false); }

    void Answer(bool accepted) {
        object().Destroy();
        if (const auto on_answer = std::exchange(on_answer_, {})) on_answer(accepted);
    }

    engine::Ref<toolkit::Label> lb_Title, lb_Message, lb_Accept, lb_Decline;
    engine::Ref<engine::Object> go_Decline;
    std::function<void(bool)> on_answer_;
};
REGISTER_COMPONENT(ServiceSheet);

}  // namespace

void ShowPrompt(ServicePrompt prompt) {
    // Added on first use, so that it follows the system that collects the frame's input.
    [[maybe_unused]] static const bool takes_back_key =
        engine::World::AddSystem(engine::World::Phase::Input, &ServiceSheet::TakeBackKey);
    engine::Object& sheet = engine::Instantiate("platform/service_sheet");
    engine::World::KeepAcrossScenes(sheet);
    sheet.Get<ServiceSheet>()->Open(std::move(prompt));
}
