/*
 * Switches looks and runs callbacks for tabs, two-state buttons and presses. A tab keeps no
 * selected flag: its state lives in which look object is active, and it finds its rivals by
 * searching the group on each call.
 */
#include "ui/widgets/toggles.h"

#include "engine/templates/schema.h"

void NUToggle::Describe(engine::Schema<NUToggle>& schema) {
    FIELDS(isDefault, On, Off);
    OPTIONAL_FIELDS(normal, select);
    HANDLERS(OnClick);
}
REGISTER_COMPONENT(NUToggle);

void NUToggle::OnEnable() {
    // A default tab runs the whole selection, events included, on every enabling.
    if (isDefault) Toggle();
}

void NUToggle::OnClick() {
    if (IsEnabled()) Toggle();
}

void NUToggle::Toggle() {
    ToggleLook();
    for (NUToggle* other : ActiveOthers()) other->DoAction(false);
    DoAction(true);
}

void NUToggle::ToggleLook() {
    ChangeLook(true);
    for (NUToggle* other : ActiveOthers()) other->ChangeLook(false);
}

void NUToggle::ChangeLook(bool value) {
    if (select) select->SetActive(value);
    if (normal) normal->SetActive(!value);
}

// Touches no other tab, so the caller has to keep the rest of the group in step.
void NUToggle::Toggle_Single(bool value) {
    ChangeLook(value);
    DoAction(value);
}

void NUToggle::Toggle_Double(bool value) {
    const std::vector<NUToggle*> group = Group();
    if (group.size() != 2) return;
    // With `value` true this tab is selected and the other is not; with false it is the reverse.
    // Inactive tabs count too, unlike in Toggle, and both looks change before either event.
    for (NUToggle* tab : group) tab->ChangeLook((tab == this) == value);
    for (NUToggle* tab : group) tab->DoAction((tab == this) == value);
}

std::vector<NUToggle*> NUToggle::Group() const {
    // Without a parent the search starts at the tab's own object.
    const engine::Object& root = object().Parent() ? *object().Parent() : object();
    return root.GetAllInChildren<NUToggle>(engine::Include::Inactive);
}

std::vector<NUToggle*> NUToggle::ActiveOthers() const {
    std::vector<NUToggle*> others = Group();
    std::erase_if(others,
                  [this](NUToggle* tab) { return tab == this || !tab->object().IsActive(); });
    return others;
}

void NUStateButton::Describe(engine::Schema<NUStateButton>& schema) {
    FIELDS(go_On, go_Off, OnToggle, IsOn);
    HANDLERS(OnClick);
}
REGISTER_COMPONENT(NUStateButton);

void NUStateButton::SetToggle(bool value) {
    IsOn = value;
    go_On->SetActive(value);
    go_Off->SetActive(!value);
    // IsOn and the looks are already set here, so the handler sees the new state. It runs even
    // when the value did not change.
    OnToggle();
}

void NUPress::Describe(engine::Schema<NUPress>& schema) {
    FIELDS(onPressTrue, onPressfalse);
    HANDLERS(OnPress);
}
REGISTER_COMPONENT(NUPress);

void NUPress::OnPress(bool pressed) {
    // A copy, because an event may change the list.
    for (const engine::Callback& event : std::vector(pressed ? onPressTrue : onPressfalse)) event();
}
