// The names that every part of the battle simulation shares.
#pragma once

#include <cstdint>
#include <memory>

#include "core/ordered_map.h"
#include "net/common/vector3.h"
#include "net/define/battle_enums.h"
#include "net/packet/packet_unit.h"
#include "net/protocol/battle/records.h"

namespace Protocol::CPVPPacket {
struct C_PVP_MATCH_USE_SLOT;
struct PVP_C_MATCH_USE_SLOT;
struct PVP_C_MATCH_END;
struct PVP_C_MATCH_RESULT;
struct PVP_C_QUEEN_UPGRADE;
struct PVP_C_SKILL_MASSTELEPORT;
}  // namespace Protocol::CPVPPacket

namespace BattleServer {

using namespace NetDefine;
using namespace Protocol::CPVPPacket;

class CActor;
class CActorQueen;
class CBattleRoom;
class CBattleThread;
class CTeam;
struct CMatchEventPacket;

/// One team's actors by unit index, oldest first. The order decides ties between targets.
using ActorMap = core::OrderedMap<int, std::shared_ptr<CActor>>;

/// An enumeration as it travels in a message.
template <typename Enum>
constexpr PByte ToByte(Enum value) {
    return static_cast<PByte>(value);
}

}  // namespace BattleServer

namespace PVPServer {

using namespace BattleServer;

class CCard;
class CConnection;
class CMgrCard;

}  // namespace PVPServer
