/*
 * Fills the chat's bubbles, fades them in and answers taps about a sender. A message goes through
 * ShowLine, which sets the text, sizes the row from it and starts the fade that Update then
 * advances. The popup has a second fade, run after the first and counted in the same frameCnt, so
 * starting either one restarts the count for both. A tap on the profile asks the server about the
 * sender, while the popup itself opens through PopUP with the flags it is given.
 */
#include "list_items/social/chat_rows.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/clock.h"
#include "engine/templates/schema.h"
#include "lobby/social/chat_screen.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/popups/simple_popup.h"

using Protocol::CChatPacket::ChatLine;
using QD::SB;

namespace {

constexpr float kWidestLine = 580;
/// Above and below the text, together.
constexpr float kPadding = 36;
constexpr float kProfileHeight = 84;
constexpr int kTextDaysAgo = 220141, kTextHoursAgo = 220140, kTextMinutesAgo = 220142,
              kTextJustNow = 220139;
constexpr int kTextUnblock = 200201, kTextBlock = 200202, kTextAlreadyFriend = 180056;
/// A bubble or its popup shows once the frame count has passed this.
constexpr int kHiddenFrames = 1;

// Names the largest whole unit: 25 hours read as 1 day, 90 minutes as 1 hour. A negative age, from
// a local clock that lags behind the send time, passes none of the tests and reads as just now.
std::string AgeText(core::TimeSpan age) {
    if (age.Days() >= 1) return SB::Make(kTextDaysAgo, age.Days());
    if (age.Hours() >= 1) return SB::Make(kTextHoursAgo, age.Hours());
    return age.Minutes() >= 1 ? SB::Make(kTextMinutesAgo, age.Minutes()) : SB::Make(kTextJustNow);
}

}  // namespace

void ChatBubble::Describe(engine::Schema<ChatBubble>& schema) {
    FIELDS(thisWidget, lb_Msg, lb_Time);
}
REGISTER_COMPONENT(IH_MyChat);

void ChatBubble::ShowLine(const ChatLine& line, float headroom) {
    frameCnt = 0;
    funcUpdate = [this] { fade_in(); };
    sendtime = line.dtTime;
    TimeUpdate();
    lb_Msg->SetText(line.strMsg);
    // A message that measures 600 gets a width of 580, one that measures 300 gets 0. The size has
    // to be settled before the label's height is read below.
    lb_Msg->SetSize({lb_Msg->Measure(line.strMsg) > kWidestLine ? kWidestLine : 0, 0});
    // With a headroom of 84 and a text 40 high, the bubble sits at -84 - 18 = -102 and the row
    // becomes 84 + 40 + 36 = 160 high.
    toolkit::PlaceAt(*lb_Msg->object().Parent(), {0, -headroom - kPadding / 2});
    thisWidget->SetHeight(headroom + lb_Msg->Height() + kPadding);
    thisWidget->SetAlpha(0);
    object().SetActive(true);
    // The table measures the row before its anchors would next run.
    for (toolkit::Anchor* anchor : object().GetAllInChildren<toolkit::Anchor>()) anchor->Apply();
}

void ChatBubble::Clear() {
    lb_Msg->SetText("");
    lb_Time->SetText("");
    sendtime = core::DateTime::MinValue();
    object().SetActive(false);
}

void ChatBubble::Update() {
    if (funcUpdate) funcUpdate();
    UpdatePopup();
}

void ChatBubble::fade_in() {
    if (frameCnt == 0) thisWidget->SetAlpha(0);
    // The count is 0, 1 and 2 in the first three calls, so the third passes the limit. The step
    // then removes itself, and Update has no fade left to run.
    if (frameCnt > kHiddenFrames) {
        thisWidget->SetAlpha(1);
        funcUpdate = nullptr;
    }
    ++frameCnt;
}

// The age is worked out at the call and does not advance by itself; ShowLine calls this once per
// message.
void ChatBubble::TimeUpdate() { lb_Time->SetText(AgeText(core::Clock::UtcNow() - sendtime)); }

void IH_OtherChat::Describe(engine::Schema<IH_OtherChat>& schema) {
    schema.Inherit<ChatBubble>();
    FIELDS(GO_Profile, sp_Planet, lb_LeagueNo, lb_Nick, GO_Popup, sp_FrRequest, lb_FrRequest,
           lb_Block);
    HANDLERS(OnClick_Profile, OnClick_FrRequest, OnClick_Block);
}
REGISTER_COMPONENT(IH_OtherChat);

void IH_OtherChat::SetMessage(const ChatLine& packet, bool isNeedProfile) {
    user = packet.UserInfo;
    GO_Profile->SetActive(isNeedProfile);
    sp_Planet->SetName(QD::UI::GetLeagueSpriteName(user->bLeague));
    lb_LeagueNo->SetText(core::ToString(user->bLeague));
    lb_Nick->SetText(user->strNickName);
    ClosePopup();
    ShowLine(packet, isNeedProfile ? kProfileHeight : 0);
    // ClosePopup has queued a popup fade above. Left in place, it would raise the shared count as
    // well, from 0 to 2 within one frame, and the bubble would show a frame early.
    funcPopup = nullptr;
}

void IH_OtherChat::Clear() {
    user = nullptr;
    lb_Nick->SetText("");
    ClosePopup();
    ChatBubble::Clear();
}

void IH_OtherChat::PopUP(bool isActive, bool IsFriend, bool isBlocked) {
    isFriend = IsFriend;
    frameCnt = 0;
    GO_Popup->SetAlpha(0);
    sp_FrRequest->SetName(isFriend ? QD::UI::SN_button_s_01_off : QD::UI::SN_button_s_01);
    lb_FrRequest->SetAlpha(isFriend ? 0.5f : 1);
    lb_Block->SetText(isBlocked ? SB::Make(kTextUnblock, QD::UI::TC_C3DDFFFF)
                                : SB::Make(kTextBlock, QD::UI::TC_FF6C6CFF));
    GO_Popup->object().SetActive(isActive);
    funcPopup = [this] { popup_fade_in(); };
}

void IH_OtherChat::UpdatePopup() {
    if (funcPopup) funcPopup();
}

void IH_OtherChat::popup_fade_in() {
    if (frameCnt > kHiddenFrames) {
        GO_Popup->SetAlpha(1);
        funcPopup = nullptr;
    }
    ++frameCnt;
}

void IH_OtherChat::OnClick_Profile() {
    LH_Chat& screen = *LH_Chat::Instance();
    // Read before PopupClear, which may close this very popup. A second tap thus closes the popup
    // instead of asking the server again.
    const bool was_open = GO_Popup->object().IsActiveInHierarchy();
    screen.PopupClear();
    screen.CurPopupChat = was_open ? nullptr : this;
    if (was_open) return;
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_FRIEND_CHECK(user->oiUserIdx);
}

void IH_OtherChat::OnClick_FrRequest() {
    // Read before ClosePopup, which resets isFriend to false. Dimming the button does not stop
    // this handler, so a friend gets a notice here and no request is sent.
    const bool known = isFriend;
    ClosePopup();
    if (known) return NL_Simple::ShowText(kTextAlreadyFriend);
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_FRIEND_REQ_ADD(user->oiUserIdx);
}
