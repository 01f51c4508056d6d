// The connection to the gate and then to the game server, with what it keeps from their replies.
#pragma once

#include "connection/socket_io_connection.h"
#include "net/define/battle_enums.h"

namespace Protocol::CPVPPacket {
struct PVP_C_MATCH_RESULT;
}

namespace CltNet {

class CCltSocketIONet : public SocketIoConnection {
public:
    CCltSocketIONet() : SocketIoConnection(/*reconnection_attempts=*/3, "Error: ") {}

    void Create(const std::string& url) override;
    /// `C_G_MAIN_ENTER` takes the last battle's result with it, even when it is then dropped.
    void SendPacket(NetworkLib::CPacketUnit& message) override;
    /// Also keeps the keys and addresses of a successful reply, and ranks its ranking list.
    void Decode(const std::string& text, NetworkLib::CPacketUnit& into) override;

    /// Makes every later reconnection name the player and the reconnect key.
    void SetSocketOptionParam(const std::string& user, const std::string& reconnect_key);

    static void SetResultGameData(const Protocol::CPVPPacket::PVP_C_MATCH_RESULT& result);
    static void ResetResultGameData();

    /// The mode of the battle being entered, and afterwards that of its result.
    static inline NetDefine::GAME_MODE m_GameMode{};
    static inline NetDefine::GAME_RESULT m_GameResult{};
    static inline bool m_bNewCard = false;
    static inline int16_t m_sPveWinCount = 0;

    // For the battle login. Each keeps its value until a connect-start reply carries another.
    static inline int m_nPvpRank = 0;
    static inline bool m_bPvpTuto = false;
    static inline int m_nGameDbIdx = 0;
    static inline int m_nLogDbIdx = 0;
    static inline int m_nChallengeID = 0;
    static inline bool m_bPvpAi = false;
    static inline std::string m_strPvpAiNickName;
    static inline int m_nPvpAiPoint = 0;

private:
    void KeepReconnectKey(const NetworkLib::CPacketUnit& reply);
    static void KeepBattleLogin(const NetworkLib::CPacketUnit& reply);
    void Response_G_C_RECONNECT(const std::string& text);
    void Response_G_C_KEEP_ALIVE(const std::string& text);
};

}  // namespace CltNet
