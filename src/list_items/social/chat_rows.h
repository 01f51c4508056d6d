// The bubbles of the lobby's chat: the player's own messages, and everybody else's.
#pragma once

#include "engine/engine.h"
#include "net/protocol/chat_messages.h"

namespace toolkit {
class Label;
class Sprite;
class Widget;
}  // namespace toolkit

/// A message with its age. The row is as high as its text needs.
class ChatBubble : public engine::Component {
public:
    void TimeUpdate();
    /// Empties and hides it.
    virtual void Clear();

    static void Describe(engine::Schema<ChatBubble>& schema);

protected:
    /// `headroom` is left free above the bubble.
    void ShowLine(const Protocol::CChatPacket::ChatLine& line, float headroom);

private:
    engine::Ref<toolkit::Widget> thisWidget;
    /// The message's parent holds the whole bubble.
    engine::Ref<toolkit::Label> lb_Msg, lb_Time;
    /// Universal time.
    core::DateTime sendtime;
};

class IH_MyChat : public ChatBubble {
public:
    void SetMessage(const Protocol::CChatPacket::ChatLine& packet) { ShowLine(packet, 0); }
};

class IH_OtherChat : public ChatBubble {
public:
    void SetMessage(const Protocol::CChatPacket::ChatLine& packet, bool isNeedProfile);
    void Clear() override;
    /// Opens or closes the buttons about the sender.
    void PopUP(bool isActive, bool IsFriend, bool isBlocked);
    void ClosePopup() { PopUP(false, false, false); }

    static void Describe(engine::Schema<IH_OtherChat>& schema);

private:
    void OnClick_Profile();
    void OnClick_FrRequest();
    /// The chat has no blocking.
    void OnClick_Block() {}

    engine::Ref<engine::Object> GO_Profile, GO_Popup;
    engine::Ref<toolkit::Sprite> sp_Planet, sp_FrRequest;
    engine::Ref<toolkit::Label> lb_LeagueNo, lb_Nick, lb_FrRequest, lb_Block;
    NetworkLib::Shared<Protocol::CChatPacket::CChatUserInfo> user;
    bool isFriend = false;
};
