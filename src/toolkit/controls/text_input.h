// A field that the player types in, once a touch has selected it.
#pragma once

#include "toolkit/touch/control.h"
#include "toolkit/widgets/label.h"

namespace toolkit {

/// It shows its text in a label, whose own text or text id is the placeholder.
class TextInput final : public Control {
public:
    /// After every change of the text, by typing or by code.
    Callback on_change;
    /// On Enter.
    Callback on_submit;
    /// The longest text, in UTF-16 units; 0 for no limit.
    int limit = 0;
    bool digits_only = false;
    /// The text wraps, and Shift+Enter starts a line.
    bool multiline = false;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    void SetPlaceholder(std::string_view text);

    bool IsFocused() const { return focused_; }
    void Focus();

    void Selected(bool selected) override;
    void Typed(const engine::TextEvent& event) override;
    void KeyPressed(const engine::KeyEvent& event) override;

    /// Its placeholder is shown in its label, and costs what the label's own text would.
    void AddTo(engine::Footprint& footprint) const override;

    static void Describe(Schema<TextInput>& schema);

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void Update() override;

    void AdoptLabel();
    /// Replaces those bytes with as much of `text` as is allowed, and puts the caret after it.
    void Replace(size_t begin, size_t end, std::string_view text);
    void Show();
    /// Keeps as much of a long line as the label has room for, with the caret in it.
    void CropAround(std::string& text, size_t& caret) const;

    Ref<Label> label_;
    std::string placeholder_;
    int placeholder_id_ = 0;
    std::string text_;
    /// What the input method shows at the caret but has not committed.
    std::string composition_;
    size_t caret_ = 0;
    float typed_at_ = 0;
    bool focused_ = false;
};

}  // namespace toolkit
