// The chat server: public channels, and one channel per clan.
#pragma once

#include "sandbox/servers/lobby_link.h"

namespace sandbox {

inline constexpr int kFirstChatChannel = 1;
inline constexpr int kLastChatChannel = 10;

class ChatLink : public LobbyLink {
public:
    /// Empty until the player has joined.
    ObjectId player;
    int channel = 0;

private:
    PacketPtr Answer(const std::string& event, const std::string& argument) override;
    void OnHeartbeat() override;
};

}  // namespace sandbox
