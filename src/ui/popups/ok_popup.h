// The popup with a title, a message and one button. Closing an error restarts the game.
#pragma once

#include "ui/window.h"

namespace toolkit {
class Label;
}

class NL_OK : public Window<NL_OK> {
public:
    enum TYPE : int { NONE = 0, MATCH_DROP = 1, SDK_ERROR = 2, PACKET_ERROR = 3 };

    /// The type, then the message, which a dropped match does not need.
    void Show(const Args& args = {}) override;
    void Escape() override { OnClick_Close(); }
    void OnClick_OK();
    void OnClick_Close();

    static void Describe(engine::Schema<NL_OK>& schema);

    TYPE openType = NONE;

private:
    void Dismiss(bool leave_battle);
    engine::Ref<toolkit::Label> lb_Title, lb_Contents, lb_OK;
};
