// The game server's messages for action points.
#pragma once

#include "net/packet/packet_unit.h"

namespace Protocol::CGamePacket {

using namespace NetworkLib;

/// Ask for the single-player action points.
struct C_G_ACTION_PVE : Message<SUP::C_G, 601> {
    NET_MESSAGE(C_G_ACTION_PVE);
};

struct G_C_ACTION_PVE : Message<SUP::G_C, 602> {
    int16_t sActionCount = 0;
    int16_t sMaxActionCount = 0;
    int nRemineSecond = 0;

    NET_MESSAGE(G_C_ACTION_PVE, sActionCount, sMaxActionCount, nRemineSecond);
};

/// Ask for the PVP action points.
struct C_G_ACTION_PVP : Message<SUP::C_G, 603> {
    NET_MESSAGE(C_G_ACTION_PVP);
};

/// PVP action points, maximum and seconds to the next point.
struct G_C_ACTION_PVP : Message<SUP::G_C, 604> {
    int16_t sActionCount = 0;
    int16_t sMaxActionCount = 0;
    int nRemineSecond = 0;

    NET_MESSAGE(G_C_ACTION_PVP, sActionCount, sMaxActionCount, nRemineSecond);
};

/// Buy single-player action points for diamonds.
struct C_G_ACTION_PVE_BUY : Message<SUP::C_G, 605> {
    NET_MESSAGE(C_G_ACTION_PVE_BUY);
};

/// Diamonds left and the action points before and after.
struct G_C_ACTION_PVE_BUY : Message<SUP::G_C, 606> {
    uint64_t ulDia = 0;
    int16_t sPreActionCount = 0;
    int16_t sActionCount = 0;

    NET_MESSAGE(G_C_ACTION_PVE_BUY, ulDia, sPreActionCount, sActionCount);
};

}  // namespace Protocol::CGamePacket
