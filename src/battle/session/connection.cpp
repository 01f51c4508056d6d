/*
 * Makes connections with or without a listener, and sends packets to one participant or to both.
 */
#include "battle/session/connection.h"

#include "battle/room/battle_room.h"
#include "net/common/ex_check.h"

namespace PVPServer {

std::shared_ptr<CConnection> MessageSink::GetConnection() {
    return std::make_shared<CConnection>(this);
}

std::shared_ptr<CConnection> MessageSink::GetConnectionOther() {
    return std::make_shared<CConnection>(nullptr);
}

void CConnection::SendPacket(PacketPtr packet) const {
    // Before the session is bound there is no team, and the packet goes out as long as there is a
    // sink.
    const CTeam* team = m_Session.m_MgrMatch.m_Team;
    if (m_cltNet && !(team && team->m_bAI)) m_cltNet->AddPacketToQ(std::move(packet));
}

bool CConnection::SendPacketMatchUsers(const PacketPtr& packet) const {
    const CMgrMatch& match = m_Session.m_MgrMatch;
    if (!match.m_ConnectionOther) {
        CommonSvr::CExCheck::AssertXLog(false, "null == Session.m_MgrMatch.m_ConnectionOther");
        return false;
    }
    // Both sides receive the same packet object, so it is stamped once, before the first send.
    if (match.m_BattleRoom)
        packet->packetGameTime = static_cast<int>(match.m_BattleRoom->m_unPlayTime());
    SendPacket(packet);
    match.m_ConnectionOther->SendPacket(packet);
    return true;
}

}  // namespace PVPServer
