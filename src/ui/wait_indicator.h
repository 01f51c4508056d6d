// The overlay that blocks input while a reply is awaited. It keeps no count: one `Hide` closes it.
#pragma once

#include "engine/engine.h"

class NUWait : public engine::Component {
public:
    /// A silent wait shows no spinner.
    void Show(bool silent = false);
    void Hide();
    /// While it is on, `Hide` does nothing.
    void SetMaintenance(bool on) { maintenance = on; }

    static void Describe(engine::Schema<NUWait>& schema);

private:
    void FixedUpdate() override;

    engine::Ref<engine::Object> spinTarget;
    /// Degrees per second.
    float angularVelocity = 360;
    bool maintenance = false;
};
