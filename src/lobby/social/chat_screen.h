// The public and the clan chat.
#pragma once

#include "core/log.h"
#include "net/protocol/chat_messages.h"
#include "ui/notice_badge.h"
#include "ui/window.h"

class LH_Chat : public Window<LH_Chat> {
public:
    void ChangeChannel(int) { NOT_BUILT(); }
    void AddChat_Normal(const Protocol::CChatPacket::CHAT_C_MESSAGE_SEND&) { NOT_BUILT(); }
    void AddChat_Clan(const Protocol::CChatPacket::CHAT_C_CLAN_MESSAGE_RECV&) { NOT_BUILT(); }
    /// Whether `sv_Normal`, or `sv_Clan`, is active.
    bool IsPublicTabShown() const { return NOT_BUILT(), false; }
    bool IsClanTabShown() const { return NOT_BUILT(), false; }
    void RefreshNew(NUNotice::Type, bool) { NOT_BUILT(); }
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
