/*
 * Carries a note from opening to confirmation. `Show` keeps the recipient in `current`, and
 * `OnClick_Send` hands that recipient, a title and the text to the yes/no popup instead of making
 * a request itself.
 */
#include "lobby/social/message_window.h"

#include "core/format.h"
#include "core/text.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"

namespace {

constexpr int kTitleLength = 15;
constexpr int kTextEmptyNote = 220131;

}  // namespace

void LH_Message::Describe(engine::Schema<LH_Message>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Target, lb_Count, Input_Main);
    HANDLERS(CheckCount, OnClick_Send, OnClick_Close);
}
REGISTER_COMPONENT(LH_Message);

void LH_Message::Show(const Args& args) {
    CheckCount();
    current = args.Get<decltype(current)>(0);
    lb_Target->SetText(current->strNickName);
    NIWindow::Show(args);
}

void LH_Message::Hide(const Args& args) {
    // The next `Show` counts whatever the input holds, so a note left here would turn up for
    // another recipient.
    Input_Main->SetText("");
    NIWindow::Hide(args);
}

void LH_Message::CheckCount() {
    lb_Count->SetText(core::Format("{0}/100", core::TextLength(Input_Main->Text())));
}

void LH_Message::OnClick_Send() {
    const std::string& text = Input_Main->Text();
    if (text.empty()) return NL_Simple::ShowBriefText(kTextEmptyNote);
    // A text of 14 characters is its own title, while one of 15 or more gives its first 15 and
    // "...".
    const std::string title = core::TextLength(text) >= kTitleLength
                                  ? core::Format("{0}...", core::TextPrefix(text, kTitleLength))
                                  : text;
    NL_YN::Instance()->Show({NL_YN::Q_FRIEND_MSG, current, title, text});
}
