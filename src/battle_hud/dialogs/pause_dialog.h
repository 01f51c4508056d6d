// The battle's pause dialog: carry on, change the sound, or leave.
#pragma once

#include "ui/window.h"

namespace toolkit {
class Label;
}

class DH_Pause : public Window<DH_Pause> {
public:
    /// Only `PVE` pauses the battle while the dialog is open.
    enum TYPE : int { PVE = 0, PVP = 1 };

    /// Takes the type.
    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;

    void OnClick_Close() { Hide(); }
    void OnClick_Setting();
    /// Asks the mode's question, whose answer does the leaving.
    void OnClick_Exit();

    static void Describe(engine::Schema<DH_Pause>& schema);

    TYPE openType = PVE;

private:
    void Update() override;

    engine::Ref<engine::Object> Tr_Button;
    /// Counts down the first seconds of a stage, in which it can be cancelled.
    engine::Ref<engine::Object> GO_PVETimer;
    engine::Ref<toolkit::Label> lb_Time, lb_QuitMsg;
};
