// The bubbles of the lobby's chat: the player's own messages, and everybody else's.
#pragma once

#include <functional>

#include "engine/engine.h"
#include "net/protocol/chat_messages.h"

namespace toolkit {
class Label;
class Sprite;
class Widget;
}  // namespace toolkit

/// A message with its age. The row is as high as its text needs. A new bubble stays transparent
/// for its first two frames, while the chat lays the new row out, and shows at the third.
class ChatBubble : public engine::Component {
public:
    void TimeUpdate();
    /// Empties and hides it.
    virtual void Clear();

    static void Describe(engine::Schema<ChatBubble>& schema);

protected:
    using Step = std::function<void()>;

    /// `headroom` is left free above the bubble.
    void ShowLine(const Protocol::CChatPacket::ChatLine& line, float headroom);
    void Update() override;
    /// Runs after `funcUpdate` in each frame.
    virtual void UpdatePopup() {}

    /// Frames counted by the fades in progress, which share it.
    int frameCnt = 0;

private:
    void fade_in();

    engine::Ref<toolkit::Widget> thisWidget;
    /// The message's parent holds the whole bubble.
    engine::Ref<toolkit::Label> lb_Msg, lb_Time;
    /// Universal time.
    core::DateTime sendtime;
    /// Empty once the bubble shows.
    Step funcUpdate;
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
    void UpdatePopup() override;
    void popup_fade_in();

    engine::Ref<engine::Object> GO_Profile;
    /// Its widget fades the buttons in, two frames after the popup opens.
    engine::Ref<toolkit::Widget> GO_Popup;
    engine::Ref<toolkit::Sprite> sp_Planet, sp_FrRequest;
    engine::Ref<toolkit::Label> lb_LeagueNo, lb_Nick, lb_FrRequest, lb_Block;
    NetworkLib::Shared<Protocol::CChatPacket::CChatUserInfo> user;
    bool isFriend = false;
    /// Empty once the popup shows, and while no popup has opened since the message.
    Step funcPopup;
};
