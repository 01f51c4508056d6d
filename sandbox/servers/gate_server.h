// The gate server, which takes a player's word for who they are and hands out a login key.
#pragma once

#include "sandbox/servers/lobby_link.h"
#include "sandbox/state/account.h"

namespace sandbox {

/// The keys that let a player onto the game server.
struct Credentials : CNetObjTypeBase {
    static constexpr char kKey[] = "credentials";
    uint64_t login_key = 0;
    int reconnect_key = 0;
    NET_RECORD(Credentials, login_key, reconnect_key);
};

/// Positive, and not to be guessed.
int NewKey();

class GateLink : public LobbyLink {
    PacketPtr Answer(const std::string& event, const std::string& argument) override;
};

}  // namespace sandbox
