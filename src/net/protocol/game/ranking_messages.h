// The game server's messages for rankings.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/pvp_records.h"

namespace Protocol::CGamePacket {

/// Reserved: the client does not use it.
struct C_G_RANK_MY : Message<SUP::C_G, 401> {
    NET_MESSAGE(C_G_RANK_MY);
};

/// Reserved: the client does not use it.
struct G_C_RANK_MY : Message<SUP::G_C, 402> {
    int nRank = 0;
    NET_MESSAGE(G_C_RANK_MY, nRank);
};

/// Reserved: the client does not use it.
struct C_G_RANK_LIST : Message<SUP::C_G, 403> {
    int nRank = 0;
    NET_MESSAGE(C_G_RANK_LIST, nRank);
};

/// Reserved: the client does not use it.
struct G_C_RANK_LIST : Message<SUP::G_C, 404> {
    int nRank = 0;
    List<CRankInfo> listRank;

    NET_MESSAGE(G_C_RANK_LIST, nRank, listRank);
};

}  // namespace Protocol::CGamePacket
