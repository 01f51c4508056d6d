// The question whether to stop a replay, and the dialog that closes it.
#pragma once

#include "ui/window.h"

class IH_User;
namespace toolkit {
class Label;
}

/// The replay is paused while it is open.
class DH_ReplayQuit : public Window<DH_ReplayQuit> {
public:
    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;

    static void Describe(engine::Schema<DH_ReplayQuit>& schema);

private:
    void OnClick_Close() { Hide(); }
    /// It stays open until the replay's end hides it.
    void OnClick_Yes();
};

class DH_ReplayResult : public Window<DH_ReplayResult> {
public:
    /// The recorded `PVP_C_MATCH_RESULT`.
    void Show(const Args& args = {}) override;

    static void Describe(engine::Schema<DH_ReplayResult>& schema);

private:
    engine::Routine RevealInTurn();
    void OnClick_OK();
    void OnClick_Replay();

    engine::Ref<engine::Object> go_ResultFX, go_PlateFX, go_RetryBtn, go_ExitBtn;
    /// Blue is on the left.
    engine::Ref<IH_User> User_Left, User_Right, User_Winner;
    engine::Ref<toolkit::Label> lb_Outcome, lb_Time;
};
