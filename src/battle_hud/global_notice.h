// The one-line banner that shows in every scene, as while a connection is being made again.
#pragma once

#include "engine/engine.h"
#include "ui/prebuilt.h"

namespace toolkit {
class Label;
}

class GH_GlobalNotice : public engine::Component, public Prebuilt<GH_GlobalNotice> {
public:
    /// Leaves a shown message of higher priority alone. `duration` is in unscaled seconds, and 0
    /// keeps the message until `Hide`.
    void Show(const std::string& msg, float duration, int new_priority);
    void Hide();

    static void Describe(engine::Schema<GH_GlobalNotice>& schema);

private:
    // Not the fixed step, which stands still in a paused battle.
    void Update() override;

    engine::Ref<toolkit::Label> lb_Msg;
    int priority = 0;
    /// 0 for never.
    float endTime = 0;
};
