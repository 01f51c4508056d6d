// Receives what the chat server sends, and keeps the chat history for as long as the program runs.
#pragma once

#include <deque>
#include <string>

#include "net/protocol/chat_messages.h"

class NiStub_Chat2C {
public:
    /// One line of the public history: a channel change, a message or a warning.
    struct CMsgQ {
        void Clear() { *this = {}; }

        /// Not 0: the player was moved to this channel.
        int channel = 0;
        NetworkLib::Shared<Protocol::CChatPacket::CHAT_C_MESSAGE_SEND> Msg;
        std::string simple;
    };

    static constexpr size_t kHistoryLength = 100;

    /// Attaches the handlers to a chat connection that has just been created.
    static void Init();
    /// Asks for the player's channel and clan, as the cache has them.
    static void JoinChannel();

    // Oldest first.
    static inline std::deque<CMsgQ> NormalMsgList;
    static inline std::deque<NetworkLib::Shared<Protocol::CChatPacket::CHAT_C_CLAN_MESSAGE_RECV>>
        ClanMsgList;
};
