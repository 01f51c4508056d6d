// What the client needs to survive a broken battle link: the last messages it sent, and how long
// the server has been silent. Any thread may use it.
#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <optional>

#include "core/clock.h"
#include "net/define/account_enums.h"
#include "net/packet/packet_unit.h"

namespace NetworkLib {

class CClient;

class CReconnector {
public:
    /// `POPUP`: a reconnect has been proposed. `REQ`: it has been requested.
    enum class RECONNECTING_STEP { NONE, POPUP, REQ };

    static constexpr int PACKET_UNIT_COUNT = 10;
    /// Seconds of silence, and seconds after a request, at which a reconnect is proposed.
    static constexpr float RECONNECT_TERM = 12;
    static constexpr float RECONNECT_REQ_TERM = 8;

    /// Silence is real time unless a test says otherwise.
    explicit CReconnector(std::function<core::TimeSpan()> now = core::Clock::RealElapsed)
        : now_(std::move(now)) {}

    /// For a new login; a reconnect carries the ring and the numbering on.
    void Init();

    /// Gives the message the next sequence number and keeps it.
    void SetPacket(const PacketPtr& packet);
    /// `SetPacket` and the send as one step, so that the numbers go out in order.
    bool Send(const PacketPtr& packet, CClient& link);
    /// The kept message to send again, if any; the numbering then goes on from `nSequence`.
    PacketPtr GetPacket(int nSequence);

    void UpdateLastRecvPacketTime();
    void MarkReconnectRequested();
    /// True once each time that a reconnect should be proposed.
    bool IsReconnectPopup();

    std::atomic<NetDefine::PVP_CON_STATES> m_ConState = NetDefine::PVP_CON_STATES::OPEN;
    std::atomic<RECONNECTING_STEP> m_ReconnectStep = RECONNECTING_STEP::NONE;
    std::atomic<bool> m_bEnableReconnect = true;

private:
    const std::function<core::TimeSpan()> now_;
    std::recursive_mutex mutex_;
    int m_nSendCounter = 0;
    /// A resent message sits in two slots, and keeps its fields for as long as either holds it.
    std::array<PacketPtr, PACKET_UNIT_COUNT> m_arrPacketUnit;
    int m_nIndex = 0;
    std::optional<core::TimeSpan> m_LastRecvPacketTime;
    std::optional<core::TimeSpan> m_ReconnectReqTime;
};

}  // namespace NetworkLib
