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
    /// Logs in to the chat server that the cache names, on the channel that it names, and notes
    /// the move in the public history. The cache holds the channel already, so joining it will not
    /// look like a change.
    static void MoveToCachedServer();

    // Oldest first.
    static inline std::deque<CMsgQ> NormalMsgList;
    static inline std::deque<NetworkLib::Shared<Protocol::CChatPacket::CHAT_C_CLAN_MESSAGE_RECV>>
        ClanMsgList;
};
