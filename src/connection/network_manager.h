// Owns the client's three connections. Every outgoing message leaves through it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/packet/packet_unit.h"

namespace CltNet {
class CCltNet;
class CCltSocketIONet;
class CCltSocketIONet_Chat;
}  // namespace CltNet
namespace Protocol::CGatePacket {
struct C_A_LOGIN;
}
namespace Protocol::CGamePacket {
struct G_C_CHALLENGE_CONNECT_START;
struct G_C_PVP_CONNECT_START;
struct G_C_SINGLE_CONNECT_START;
}  // namespace Protocol::CGamePacket

/// For the main thread.
class CiNetworkMgr {
public:
    using SingleStart = NetworkLib::Shared<Protocol::CGamePacket::G_C_SINGLE_CONNECT_START>;
    using PvpStart = NetworkLib::Shared<Protocol::CGamePacket::G_C_PVP_CONNECT_START>;
    using ChallengeStart = NetworkLib::Shared<Protocol::CGamePacket::G_C_CHALLENGE_CONNECT_START>;

    /// Creates the connections and starts the gate login, which ends with `isLogin`.
    static void Init();
    /// Dispatches the battle messages that have arrived, once a frame, as far as the frame's
    /// budget for the links' messages affords (`core::MainThread`); the rest waits for the next
    /// frames, and a link that they leave behind for too long is dropped as flooded.
    static void Update();
    /// Logs out and closes everything.
    static void Fini();
    static void CloseConnections();
    /// Restarts the game, unless there is no connection object or no network.
    static bool ReLogin();

    static void SetDeviceLoginInfo(Protocol::CGatePacket::C_A_LOGIN& request);
    /// Moves the gate's connection on to the game server.
    static void CreateGameServer(const std::string& url);
    static void ChatLogin(const std::string& url);

    // Each connects the battle link and logs in.
    static void Connect_Single(const SingleStart& start);
    static void Connect_PVP(const PvpStart& start);
    static void Connect_Challenge(const ChallengeStart& start);
    static void ReconnectPVP();
    static void SendReconnectLossPacket(int received_count);
    static void DisconnectSocketServer();

    // To the gate or game server, the chat server and the battle link. A message is dropped while
    // its connection does not exist.
    static void SendRequest(NetworkLib::CPacketUnit& request);
    static void SendChatReq(NetworkLib::CPacketUnit& request);
    static void SendPacket(const NetworkLib::PacketPtr& request);

    // Input is blocked while the game link or the battle link is being made again. Losing the game
    // link also pauses a single-player battle.
    static bool Reconnecting_GS() { return _reconnecting_gs; }
    static bool Reconnecting_PS() { return _reconnecting_ps; }
    static void SetReconnecting_GS(bool reconnecting);
    static void SetReconnecting_PS(bool reconnecting);

    // A trace of the battle messages, kept only while `logEnable` is set.
    static void AddLog(std::string_view text);
    static void PrintLog();

    static const std::shared_ptr<CltNet::CCltSocketIONet>& Client_GS() { return webClient; }

    // Null before `Init` and after `CloseConnections`.
    static inline std::shared_ptr<CltNet::CCltSocketIONet> webClient;
    static inline std::shared_ptr<CltNet::CCltSocketIONet_Chat> chatClient;
    static inline std::shared_ptr<CltNet::CCltNet> socketClient;

    // From the gate
    static inline bool isLogin = false;
    static inline uint64_t PubIdx = 0;
    static inline uint64_t LoginKey = 0;

    // From the game server, null until such a battle is started
    static inline SingleStart SingleConnectInfo;
    static inline PvpStart PVPConnectInfo;
    static inline ChallengeStart ChallengeConnectInfo;
    static inline int pvpValidKey = 0;

    // From the battle server
    static inline ObjectId MyUserID;
    static inline uint32_t MySessionKey = 0;
    /// The battle server's clock minus the client's, in milliseconds; it wraps.
    static inline uint32_t ServerTimerDelta = 0;
    /// How many seconds ahead the unit movers extrapolate.
    static inline float SyncDelay = 0;

    static inline bool logEnable = false;

private:
    static void PumpBattleLink();
    static void CheckConnectedAll();

    static inline bool _reconnecting_gs = false;
    static inline bool _reconnecting_ps = false;
    static inline std::vector<std::string> logQueue;
};
