// Tabs, two-state switches and press events, whose looks and handlers a layout names.
#pragma once

#include "engine/engine.h"

/// One tab of a radio group. The group is every `NUToggle` below its parent.
class NUToggle : public engine::Component {
public:
    /// Selects it whenever it is enabled.
    bool isDefault = false;
    engine::Callback On, Off;

    /// Selects it: the looks change, then the other active tabs run `Off`, then this one `On`.
    void Toggle();
    /// The same without the events.
    void ToggleLook();
    void ChangeLook(bool value);
    bool LooksSelected() const { return select && select->IsActive(); }
    void DoAction(bool value) { (value ? On : Off)(); }
    void Toggle_Single(bool value);
    /// In a group of two, gives this tab `value` and the other its opposite.
    void Toggle_Double(bool value);

    static void Describe(engine::Schema<NUToggle>& schema);

private:
    void OnEnable() override;
    void OnClick();
    std::vector<NUToggle*> Group() const;
    std::vector<NUToggle*> ActiveOthers() const;

    engine::Ref<engine::Object> normal, select;
};

class NUStateButton : public engine::Component {
public:
    /// Writing it changes no look and runs no event.
    bool IsOn = false;
    engine::Callback OnToggle;

    void SetToggle(bool value);

    static void Describe(engine::Schema<NUStateButton>& schema);

private:
    void OnClick() { SetToggle(!IsOn); }

    engine::Ref<engine::Object> go_On, go_Off;
};

class NUPress : public engine::Component {
public:
    std::vector<engine::Callback> onPressTrue, onPressfalse;

    static void Describe(engine::Schema<NUPress>& schema);

private:
    void OnPress(bool pressed);
};
