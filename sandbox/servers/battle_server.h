// The battle server: lets players into the matches that the game server has opened for them.
#pragma once

#include "sandbox/battles/match.h"
#include "sandbox/servers/addresses.h"

namespace sandbox {

class BattleHost {
public:
    /// There is one at a time.
    explicit BattleHost(int port);
    ~BattleHost();
    static BattleHost& Instance();

    int Port() const { return port_.Port(); }

    /// Returns the game key. A player who is still in another match leaves that one.
    ObjectId Open(MatchPlan plan);
    bool IsPlaying(ObjectId player);
    /// Throws for a player who is in none.
    Match& CurrentMatch(ObjectId player);
    void CutLinks();

private:
    void Receive(const BattleLink& link, const PacketPtr& request);
    template <typename Reply, typename Request>
    void LogIn(const BattleLink& link, const Request& request);
    void Reconnect(const BattleLink& link, const C_PVP_RECONNECT& request);
    Match* MatchOf(const auto& player_or_link);
    void Tend();

    std::vector<std::unique_ptr<Match>> matches_;
    BattlePort port_;
    Timer keep_alive_;
};

/// Fills what the three connect-start messages have in common.
template <typename ConnectStart>
ConnectStart Invitation(ObjectId player, ObjectId game_key, GAME_MODE mode) {
    ConnectStart start;
    start.oiUserIdx = player;
    start.nGameKey = game_key;
    start.strPVPServerIP = kLoopback;
    start.nPVPServerPort = Addresses::battle_port;
    start.bGameMode = ToInt(mode);
    return start;
}

}  // namespace sandbox
