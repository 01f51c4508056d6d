// The wait for an opponent. The replies open, switch and close it; it only asks to cancel.
#pragma once

#include "ui/window.h"

namespace toolkit {
class Button;
class Label;
}  // namespace toolkit

class LH_Matching : public Window<LH_Matching> {
public:
    enum class Opentype { Normal, FriendReq, FriendRes, Challenge };
    /// As analytics counts them.
    enum Status { kShown = 1, kFoundPlayer, kCancelled, kTimedOut, kFoundAi };

    /// The type and, for a friend match, the friend's nickname.
    void Show(const Args& args = {}) override;
    void CancelMatching();
    /// The server gave up looking.
    static void FailMatching();
    /// For a battle that will not begin. Nothing happens unless the screen is open.
    static void Abandon();

    // The opponent is found. The screen stays until the battle takes over.
    void SetMatchingUserInfo();
    void SetMatchingFriendInfo(const std::string& nickname);
    void SetMatchingChallenge(const std::string& nickname) { SetMatchingFriendInfo(nickname); }

    static void Describe(engine::Schema<LH_Matching>& schema);

    Opentype type = Opentype::Normal;
    bool isTimerStarted = false;

private:
    void Update() override;
    void ShowFound(const std::string& message);
    void OnClick_Cancel();

    engine::Ref<toolkit::Button> BT_Cancel;
    engine::Ref<engine::Object> go_Timer;
    engine::Ref<toolkit::Label> lb_Time, lb_Msg, lb_Tip;
    /// In unscaled time.
    float endTime = 0;
    int currentTime = 0;
};
