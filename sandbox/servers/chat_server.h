// The chat server: public channels, and one channel per clan.
#pragma once

#include "sandbox/servers/lobby_link.h"

namespace sandbox {

inline constexpr int kFirstChatChannel = 1;
inline constexpr int kLastChatChannel = 10;
/// From here on, channels have another address, as if a second server held them.
inline constexpr int kFirstOverflowChannel = 6;

class ChatLink : public LobbyLink {
public:
    /// Empty until the player has joined.
    ObjectId player;
    int channel = 0;
    /// Whether a scripted player has answered on this link: in public, and in the clan.
    bool greeted = false, greeted_in_clan = false;

private:
    PacketPtr Answer(const std::string& event, const std::string& argument) override;
    void OnHeartbeat() override;
};

}  // namespace sandbox
