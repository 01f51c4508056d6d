// The full-screen loading screen: a progress bar under a random tip.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Label;
class ProgressBar;
}  // namespace toolkit

class NUScreen : public engine::Component {
public:
    void Init();
    engine::Routine ShowTip();
    void Hide() { object().SetActive(false); }

    /// From 0 to 1.
    float Progress() const;
    void SetProgress(float progress);

    static void Describe(engine::Schema<NUScreen>& schema);

private:
    engine::Ref<engine::Object> go_Common;
    engine::Ref<toolkit::Label> lb_TipTitle, lb_TipExplain, lb_Percent;
    engine::Ref<toolkit::ProgressBar> sb_Progress;
};
