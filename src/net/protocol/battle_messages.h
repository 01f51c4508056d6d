// The battle server's protocol family: every message, and the factory that makes them.
#pragma once

#include "net/packet/packet_pack.h"
#include "net/protocol/battle/match_messages.h"
#include "net/protocol/battle/play_messages.h"
#include "net/protocol/battle/session_messages.h"
#include "net/protocol/battle/skill_messages.h"

namespace Protocol::CPVPPacket {

/// The family's factory.
class Family : public CPacketPack {
public:
    PacketPtr GetLastObject(SUP supi, SUB subi) const override;
    PacketPtr GetPacketCltToSvr(SUB sub) const { return GetLastObject(SUP::C_PVP, sub); }
    PacketPtr GetPacketSvrToClt(SUB sub) const { return GetLastObject(SUP::PVP_C, sub); }
};

/// A new message of the class with that name, as a replay file tags them, or null.
PacketPtr CreateByName(std::string_view name);

}  // namespace Protocol::CPVPPacket
