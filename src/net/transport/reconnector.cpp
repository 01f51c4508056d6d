/*
 * Numbers outgoing messages, keeps the latest ten in a ring for resending, and decides when
 * silence calls for a reconnect. The mutex is recursive because Send holds it across SetPacket,
 * which locks it again.
 */
#include "net/transport/reconnector.h"

#include "net/transport/client.h"

namespace NetworkLib {

using NetDefine::PVP_CON_STATES;

void CReconnector::Init() {
    const std::scoped_lock lock(mutex_);
    m_nSendCounter = m_nIndex = 0;
    m_arrPacketUnit = {};
    m_LastRecvPacketTime.reset();
    m_ReconnectStep = RECONNECTING_STEP::NONE;
    m_bEnableReconnect = true;
    m_ConState = PVP_CON_STATES::OPEN;
}

void CReconnector::SetPacket(const PacketPtr& packet) {
    const std::scoped_lock lock(mutex_);
    packet->packetSequence = ++m_nSendCounter;
    // The ring shares the message and does not copy it, so later changes to the object show in the
    // kept one. The eleventh message replaces the first.
    m_arrPacketUnit[m_nIndex] = packet;
    m_nIndex = (m_nIndex + 1) % PACKET_UNIT_COUNT;
}

bool CReconnector::Send(const PacketPtr& packet, CClient& link) {
    const std::scoped_lock lock(mutex_);
    SetPacket(packet);
    return link.SendPacket(*packet, /*bDispose=*/false);
}

PacketPtr CReconnector::GetPacket(int nSequence) {
    const std::scoped_lock lock(mutex_);
    // The newest number means that nothing is left to resend. Otherwise, with the counter at 7,
    // asking for 5 returns that message and sets the counter to 5, so SetPacket gives 6 next. A
    // number no longer in the ring changes nothing.
    if (nSequence == m_nSendCounter) return nullptr;
    for (const PacketPtr& packet : m_arrPacketUnit) {
        if (packet && packet->packetSequence == nSequence) {
            m_nSendCounter = nSequence;
            return packet;
        }
    }
    return nullptr;
}

void CReconnector::UpdateLastRecvPacketTime() {
    const std::scoped_lock lock(mutex_);
    m_LastRecvPacketTime = now_();
}

void CReconnector::MarkReconnectRequested() {
    const std::scoped_lock lock(mutex_);
    m_ReconnectReqTime = now_();
    m_ReconnectStep = RECONNECTING_STEP::REQ;
}

bool CReconnector::IsReconnectPopup() {
    const std::scoped_lock lock(mutex_);
    if (!m_bEnableReconnect || m_ReconnectStep == RECONNECTING_STEP::POPUP) return false;
    const bool requested = m_ReconnectStep == RECONNECTING_STEP::REQ;
    const auto& since = requested ? m_ReconnectReqTime : m_LastRecvPacketTime;
    const auto term = core::TimeSpan::FromSeconds(requested ? RECONNECT_REQ_TERM : RECONNECT_TERM);
    // Without a first received packet there is no silence to measure. With the last packet at 100
    // s this turns true at 112 s; after a request at 115 s, again at 123 s if the step is still
    // REQ.
    if (!since || now_() - *since < term) return false;
    m_ReconnectStep = RECONNECTING_STEP::POPUP;
    m_ConState = PVP_CON_STATES::RECONNECTING;
    return true;
}

}  // namespace NetworkLib
