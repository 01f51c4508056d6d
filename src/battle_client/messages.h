// The battle messages and records that the battle client's headers name without needing their
// members.
#pragma once

namespace Protocol::CPVPPacket {
struct C_PVP_MATCH_RESULT;
struct CSingleLoadStart;
struct PCardInfo;
struct PMatchTeamInfo;
struct PUnitCreate;
struct PUnitStat;
struct PVP_C_MATCH_LOAD_START;
struct PVP_C_MATCH_RESTART;
struct PVP_C_MATCH_RESULT;
struct PVP_C_MATCH_USE_SLOT;
}  // namespace Protocol::CPVPPacket
