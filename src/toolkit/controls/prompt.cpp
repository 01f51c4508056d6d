/*
 * Instantiates a box with a text field and reports its outcome through an object shared with the
 * opener. The opener owns that result and the box holds it weakly, so dropping it closes the box
 * at its next update. At most one box is current: opening another destroys the one before, which
 * cancels its answer.
 */
#include "toolkit/controls/prompt.h"

#include "engine/objects/world.h"
#include "engine/templates/schema.h"
#include "engine/templates/template.h"
#include "toolkit/controls/text_input.h"
#include "toolkit/touch/event_camera.h"
#include "toolkit/widgets/label.h"

namespace toolkit {
namespace {

constexpr const char* kLayout = "toolkit/prompt";

class PromptBox final : public Component {
public:
    void Ask(const Prompt::Options& options, std::weak_ptr<Prompt> answer) {
        answer_ = std::move(answer);
        for (const auto& [label, text] :
             {std::pair{title, &options.title}, {hint, &options.hint}}) {
            label->object().SetActive(!text->empty());
            label->SetText(*text);
        }
        // Both rules must be set before the text, because SetText filters by them.
        input->digits_only = options.digits_only;
        input->multiline = options.multiline;
        input->SetText(options.text);
        input->Focus();
    }

    static void Describe(Schema<PromptBox>& schema) {
        FIELDS(input, title, hint);
        HANDLERS(Accept, Cancel);
        schema.Costs(engine::kRunningKind);
    }

    /// The back key closes the box only, and not the window behind it as well.
    static void TakeBackKey();

private:
    void Update() override {
        if (answer_.expired()) Cancel();
    }
    void OnDestroy() override { Cancel(); }

    void Accept() { Close(Prompt::Status::Done); }
    void Cancel() { Close(Prompt::Status::Cancelled); }

    void Close(Prompt::Status status) {
        // Taking the answer out lets it be written only once: the Cancel from OnDestroy after an
        // Accept finds none and cannot overwrite Done.
        if (const auto answer = std::exchange(answer_, {}).lock())
            *answer = {status, input->Text()};
        object().SetActive(false);
        object().Destroy();
    }

    Ref<TextInput> input;
    Ref<Label> title, hint;
    std::weak_ptr<Prompt> answer_;
};
REGISTER_COMPONENT_AS(PromptBox, "prompt_box");

Ref<PromptBox> open_box;

void PromptBox::TakeBackKey() {
    if (!open_box) return;
    if (!engine::Input::WasPressed(engine::Key::Back)) return;
    // Consumed only while a box is open, so otherwise the key is left to the rest of the input
    // handling.
    engine::Input::Consume(engine::Key::Back);
    open_box->Cancel();
}

[[maybe_unused]] const bool registered =
    engine::World::AddSystem(engine::World::Phase::Input, PromptBox::TakeBackKey);

}  // namespace

std::shared_ptr<const Prompt> Prompt::Open(const Options& options) {
    if (open_box) open_box->object().Destroy();
    const auto answer = std::make_shared<Prompt>();
    open_box = engine::Instantiate(kLayout).Get<PromptBox>();
    if (const EventCamera* camera = EventCamera::Current()) {
        PlaceAt(open_box->object(), camera->object().Position());
    }
    // Asked once the box is placed, since selecting the field works out the typing position from
    // where its label stands.
    open_box->Ask(options, answer);
    return answer;
}

}  // namespace toolkit
