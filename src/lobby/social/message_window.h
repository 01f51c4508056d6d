// The popup in which the player writes a note to a friend.
#pragma once

#include "net/protocol/game/pvp_records.h"
#include "ui/window.h"

namespace toolkit {
class Label;
class TextInput;
}  // namespace toolkit

class LH_Message : public Window<LH_Message> {
public:
    /// Takes the recipient's `CPlayerInfo`.
    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;

    static void Describe(engine::Schema<LH_Message>& schema);

    /// The last recipient.
    NetworkLib::Shared<Protocol::CGamePacket::CPlayerInfo> current;

private:
    void CheckCount();
    void OnClick_Send();
    void OnClick_Close() { Hide(); }

    engine::Ref<toolkit::Label> lb_Target, lb_Count;
    engine::Ref<toolkit::TextInput> Input_Main;
};
