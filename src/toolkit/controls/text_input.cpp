/*
 * Edits a UTF-8 string at a caret and shows it in a label. Committed typing, deleting keys and
 * SetText all go through Replace, which filters, limits, stores and reports the change. Text still
 * being composed is kept apart and only merged for display by Show. Offsets, the caret included,
 * count bytes and must lie on character boundaries, which Next and Previous keep.
 */
#include "toolkit/controls/text_input.h"

#include "core/text.h"
#include "engine/objects/time.h"
#include "engine/templates/schema.h"
#include "toolkit/text/markup.h"
#include "toolkit/touch/event_camera.h"

namespace toolkit {
namespace {

constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kBlinkSeconds = 1;
/// Bounds the cost of laying out a huge paste, where the layout sets no limit.
constexpr int kLongestText = 2000;

size_t Next(std::string_view text, size_t offset) {
    if (offset < text.size()) NextCharacter(text, offset);
    return offset;
}

size_t Previous(std::string_view text, size_t offset) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character. In "aé" the bytes are 61 C3 A9, so
    // from offset 3 it skips A9 and stops at 1, before C3.
    const auto continues_character = [&] { return (text[offset] & 0xC0) == 0x80; };
    if (offset > 0) --offset;
    while (offset > 0 && continues_character()) --offset;
    return offset;
}

}  // namespace

void TextInput::Describe(Schema<TextInput>& schema) {
    schema.Inherit<Control>();
    FIELDS(on_change, on_submit, limit, digits_only, multiline);
    schema.OptionalField("label", &TextInput::label_);
    schema.Field("placeholder", &TextInput::placeholder_);
    schema.Field("placeholder_id", &TextInput::placeholder_id_);
    schema.AfterReading(&TextInput::AdoptLabel);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(TextInput, "input");

void TextInput::AdoptLabel() {
    if (!label_) label_ = object().GetInChildren<Label>(engine::Include::Inactive);
    if (!label_) throw core::Error("an input needs a label");
    // What the player types is shown literally, and not read as markup.
    label_->SetMarkup(false);
    if (!placeholder_.empty() || placeholder_id_ != 0) return;
    // Must be read before Show first overwrites the label. The text itself serves only where there
    // is no id.
    placeholder_id_ = label_->TextId();
    if (placeholder_id_ == 0) placeholder_ = label_->Text();
}

void TextInput::AddTo(engine::Footprint& footprint) const {
    if (label_) label_->AddTextTo(footprint, placeholder_);
}

void TextInput::SetText(std::string_view text) { Replace(0, text_.size(), text); }

void TextInput::SetPlaceholder(std::string_view text) {
    placeholder_ = text;
    // An id left from the layout would still be applied by Show.
    placeholder_id_ = 0;
    Show();
}

void TextInput::Focus() { Select(&object()); }

void TextInput::Selected(bool selected) {
    // Text still being composed is committed rather than lost, at the caret and so before the
    // caret moves to the end.
    if (!selected && !composition_.empty()) Replace(caret_, caret_, std::string(composition_));
    focused_ = selected;
    caret_ = text_.size();
    typed_at_ = engine::Time::Unscaled();
    const EventCamera* camera = selected ? EventCamera::Current() : nullptr;
    engine::Input::SetTypingAt(
        camera ? std::optional<Vec2>(camera->GetCamera().WorldToScreen(label_->WorldCorners()[0]))
               : std::nullopt);
    Show();
}

void TextInput::OnDisable() {
    if (!focused_) return;
    Select(nullptr);
    // A control that is no longer running is not told.
    Selected(false);
}

void TextInput::Update() {
    // Shown anew each frame, since the caret's blinking depends on the time.
    if (focused_) Show();
}

void TextInput::Typed(const engine::TextEvent& event) {
    if (!event.composing) return Replace(caret_, caret_, event.text);
    // Each composing event replaces the one before. The stored text does not change, so on_change
    // waits for the commit.
    composition_ = event.text;
    Show();
}

void TextInput::KeyPressed(const engine::KeyEvent& event) {
    // While it composes, the keys belong to the input method.
    if (!composition_.empty()) return;
    typed_at_ = engine::Time::Unscaled();
    switch (event.key) {
        // At the start of the text the range is empty, so nothing changes and on_change stays
        // silent; Delete at the end does the same.
        case engine::Key::Backspace: return Replace(Previous(text_, caret_), caret_, "");
        case engine::Key::Delete: return Replace(caret_, Next(text_, caret_), "");
        case engine::Key::Enter:
            return multiline && event.shift ? Replace(caret_, caret_, "\n") : on_submit();
        case engine::Key::Back: return Select(nullptr);
        case engine::Key::Left: caret_ = Previous(text_, caret_); break;
        case engine::Key::Right: caret_ = Next(text_, caret_); break;
        case engine::Key::Home: caret_ = 0; break;
        case engine::Key::End: caret_ = text_.size(); break;
    }
    // Only the keys that move the caret get here; Replace does its own showing.
    Show();
}

void TextInput::Replace(size_t begin, size_t end, std::string_view text) {
    // The text is copied before any member changes, so it may be a view into this input's own
    // text.
    std::u32string allowed = core::ToUtf32(text);
    std::erase_if(allowed, [&](char32_t character) {
        if (digits_only) return character < U'0' || character > U'9';
        // Drops control characters such as tabs, and line breaks too unless the field is
        // multiline.
        return character < U' ' && !(multiline && character == U'\n');
    });
    std::string edited = std::string(text_).erase(begin, end - begin);
    // Counted after the old range is gone. With a limit of 5, replacing "cd" in "abcd" by "wxyz"
    // leaves "ab" and room for 3, giving "abwxy" with the caret at 5. The room is negative if the
    // limit was lowered below the present length.
    const int room = (limit > 0 ? limit : kLongestText) - core::TextLength(edited);
    const std::string inserted = core::TextPrefix(core::ToUtf8(allowed), std::max(room, 0));
    edited.insert(begin, inserted);

    const bool changed = std::exchange(text_, edited) != edited;
    caret_ = begin + inserted.size();
    composition_.clear();
    typed_at_ = engine::Time::Unscaled();
    Show();
    // Comes last, so that the handler sees the new text, caret and label.
    if (changed) on_change();
}

void TextInput::Show() {
    std::string shown = std::string(text_).insert(caret_, composition_);
    size_t caret = caret_ + composition_.size();
    // Taken before cropping, which can leave nothing in a very narrow label.
    const bool is_empty = shown.empty();
    if (!multiline) CropAround(shown, caret);

    label_->SetAlpha(is_empty && !focused_ ? kPlaceholderAlpha : 1);
    label_->SetText(is_empty && !focused_ ? placeholder_ : shown);
    if (is_empty && !focused_) label_->SetTextId(placeholder_id_);
    const float blink = engine::Repeat(engine::Time::Unscaled() - typed_at_, kBlinkSeconds);
    // The caret shows for the first half of each second since the last edit or key, so it stays
    // visible during steady typing.
    label_->SetCaret(focused_ && blink < kBlinkSeconds / 2 ? std::optional(caret) : std::nullopt);
}

void TextInput::CropAround(std::string& text, size_t& caret) const {
    const float room = label_->GivenSize().x;
    if (room <= 0) return;
    // Grows from the caret to the left first, then to the right. With room for five equal letters,
    // "abcdefgh" with the caret at 6 becomes "bcdef" with the caret at 5; with the caret at 2 it
    // becomes "abcde".
    size_t begin = caret, end = caret;
    const auto fits = [&](size_t from, size_t to) {
        return label_->Measure(std::string_view(text).substr(from, to - from)) <= room;
    };
    while (begin > 0 && fits(Previous(text, begin), end)) begin = Previous(text, begin);
    while (end < text.size() && fits(begin, Next(text, end))) end = Next(text, end);
    text = text.substr(begin, end - begin);
    caret -= begin;
}

}  // namespace toolkit
