// The result of a friend match or a training battle: both players and the winner, if any.
#pragma once

#include "ui/window.h"

class IH_User;
namespace toolkit {
class Label;
}

class DH_PVPF : public Window<DH_PVPF> {
public:
    /// Takes the members of a `BattleOutcome`.
    void Show(const Args& args = {}) override;
    void OnClick_Exit();
    void OnClick_Retry();

    static void Describe(engine::Schema<DH_PVPF>& schema);

private:
    engine::Routine Present();

    engine::Ref<engine::Object> go_ResultFX, go_PlateFX, go_RetryBtn, go_ExitBtn;
    engine::Ref<toolkit::Label> lb_Outcome, lb_Time;
    engine::Ref<IH_User> it_Left, it_Right, it_Winner;
};
