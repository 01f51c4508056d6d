// One participant of a battle, as its room sees them.
#pragma once

#include <string>

#include "battle/session/card_manager.h"
#include "battle/session/match_manager.h"
#include "battle/session/message_sink.h"
#include "battle/session/replay_manager.h"

namespace PVPServer {

struct CSession {
    /// For log lines.
    int64_t m_lUserIdx = 0;
    int m_nPvpPoint = 0;
    std::string m_strNickName;
    /// Its level adds to the Queen's HP.
    int m_nExp = 0;
    CMgrMatch m_MgrMatch;
    CMgrCard m_MgrCard;
    CMgrReplay m_MgrReplay;
};

class CConnection {
public:
    explicit CConnection(MessageSink* sink) : m_cltNet(sink) {}

    CSession& Session() { return m_Session; }
    int64_t UserIdx() const { return m_Session.m_lUserIdx; }

    /// To this participant alone. It is dropped when the computer plays their team.
    void SendPacket(PacketPtr packet) const;
    /// To both participants, stamped with the play time. False when there is no opponent.
    bool SendPacketMatchUsers(const PacketPtr& packet) const;

    /// Null when nobody listens.
    MessageSink* m_cltNet;
    /// Kept for a client that lost them and asks again.
    std::shared_ptr<PVP_C_MATCH_END> m_PVP_C_MATCH_END;
    std::shared_ptr<PVP_C_MATCH_RESULT> m_PVP_C_MATCH_RESULT;

private:
    CSession m_Session;
};

}  // namespace PVPServer
