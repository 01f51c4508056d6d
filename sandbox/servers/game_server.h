// The game server's link to one player. The rules behind its requests are in features/.
#pragma once

#include "sandbox/servers/lobby_link.h"
#include "sandbox/state/account.h"

namespace sandbox {

/// Handlers of requests that need a logged-in player.
using GameHandlers = Handlers<Account>;

class GameLink : public LobbyLink {
public:
    /// Null while the player is offline.
    static GameLink* Of(ObjectId player);

    /// Ends the player's other link, if they have one.
    void LogIn(ObjectId player);

private:
    PacketPtr Answer(const std::string& event, const std::string& argument) override;
    void OnConnected(const WebRequest& handshake) override;
    void OnHeartbeat() override;
    void OnClosed() override;

    ObjectId player_;
};

/// Scripted players always are.
bool IsOnline(const Account& account);
/// `LobbyLink::Push`, if the player is connected.
void Push(const Account& account, const CPacketUnit& message);
/// Tells the player which badges are lit now.
void PushBadges(Account& account);

}  // namespace sandbox
