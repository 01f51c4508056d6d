// The recorded messages that a replay room plays back.
#pragma once

#include <vector>

#include "net/packet/packet_unit.h"

namespace PVPServer {

class CMgrReplay {
public:
    /// The next message, once the play time has passed the time at which it was recorded.
    NetworkLib::PacketPtr GetPacket(int nTime) {
        if (!m_bReplay || IsExhausted() || m_listPacket[m_nIdex]->packetGameTime >= nTime)
            return nullptr;
        return m_listPacket[m_nIdex++];
    }
    bool IsExhausted() const { return m_nIdex >= m_listPacket.size(); }

    bool m_bReplay = false;
    std::vector<NetworkLib::PacketPtr> m_listPacket;

private:
    size_t m_nIdex = 0;
};

}  // namespace PVPServer
