// A check box.
#pragma once

#include "toolkit/touch/control.h"

namespace toolkit {

class Toggle final : public Control {
public:
    /// After every change of the value, by a click or by code.
    Callback on_change;

    bool Value() const { return value_; }
    void SetValue(bool value);

    void Clicked() override { SetValue(!value_); }

    static void Describe(Schema<Toggle>& schema);

private:
    void ShowValue();

    bool value_ = false;
    /// Active while the value is true.
    Ref<Object> mark_;
};

}  // namespace toolkit
