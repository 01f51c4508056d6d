// The popup with one message and no choice. A short notice closes itself after the seconds it was
// shown for; closing a system failure restarts the game, so one waits for the player.
#pragma once

#include <limits>

#include "ui/window.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class NL_Simple : public Window<NL_Simple> {
public:
    enum TYPE : int {
        NONE = 0,
        LAB_RESULT = 1,
        BREAK_RESULT = 2,
        CONNECTION_CLOSED = 200,
        FAIL_DOWNLOAD = 201,
        FAIL_DOWNLOAD_BYDEVICE = 202,
        RESOURCE_DOWNLOAD_ALERT = 203,
        WRONG_VERSION = 204,
        SYSTEM = 255,
    };

    /// The type, then the message or, for a result, its reply, and optionally a number of seconds
    /// of unscaled time after which it fades out for `kFadeSeconds` and closes itself as by `Hide`;
    /// without them it stays until it is closed. Showing it again while it is open replaces its
    /// message and its hide time.
    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;
    void OnClick_Close() { Hide(); }

    /// The usual durations of a short notice: most replies', and most lobby screens'.
    static constexpr float kBriefSeconds = 1.5f, kNoticeSeconds = 2;
    /// After those, on the same clock.
    static constexpr float kFadeSeconds = 0.4f;

    /// Shows the text with that id until it is closed.
    static void ShowText(int text_id, TYPE type = NONE);
    static void ShowText(const std::string& text) { Instance()->Show({NONE, text}); }
    /// Shows the text for that long.
    static void ShowBriefText(int text_id, float seconds = kBriefSeconds, TYPE type = NONE);
    static void ShowBriefText(const std::string& text, float seconds = kBriefSeconds) {
        Instance()->Show({NONE, text, seconds});
    }

    static void Describe(engine::Schema<NL_Simple>& schema);

    TYPE openType = NONE;
    /// In unscaled time; the largest float when it waits to be closed.
    float hideTime = kNever;

private:
    static constexpr float kNever = std::numeric_limits<float>::max();

    /// A paused or slowed game clock does not hold a notice back.
    void Update() override;
    /// Closing it does more than hide it.
    bool IsFailure() const;
    void SetAlpha(float alpha);

    void ShowMessage(const std::string& message);
    void ShowLabResult(const Arg& reply);
    void ShowBreakResult(const Arg& reply);
    void ShowIconGroup(const std::string& frame, int count);

    engine::Ref<engine::Object> go_Icon, go_Contents;
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type;
    engine::Ref<toolkit::Label> lb_Count, lb_Name, lb_Contents;
};
