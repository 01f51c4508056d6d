/*
 * Keeps a boolean that clicks flip and shows it by activating a mark; setting an equal value does
 * nothing, and reading a layout updates the mark without calling the handler.
 */
#include "toolkit/controls/toggle.h"

#include "engine/templates/schema.h"

namespace toolkit {

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Inherit<Control>();
    FIELDS(on_change);
    schema.Field("value", &Toggle::value_);
    schema.Field("mark", &Toggle::mark_);
    schema.AfterReading(&Toggle::ShowValue);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(Toggle, "toggle");

void Toggle::SetValue(bool value) {
    if (std::exchange(value_, value) == value) return;
    ShowValue();
    on_change();
}

void Toggle::ShowValue() {
    if (mark_) mark_->SetActive(value_);
}

}  // namespace toolkit
