// The game server's messages for decomposition and manufacture.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/player_records.h"

namespace Protocol::CGamePacket {

/// Reserved: the client does not use it.
struct C_G_DECOMPOSITION_ENTER : Message<SUP::C_G, 851> {
    NET_MESSAGE(C_G_DECOMPOSITION_ENTER);
};

/// Reserved: the client does not use it.
struct G_C_DECOMPOSITION_ENTER : Message<SUP::G_C, 852> {
    List<CInvenCardInfo> listInvenCard;
    NET_MESSAGE(G_C_DECOMPOSITION_ENTER, listInvenCard);
};

/// Decompose copies of a card.
struct C_G_DECOMPOSITION_START : Message<SUP::C_G, 853> {
    ObjectId oiCardIdx;
    int16_t sCount = 0;

    NET_MESSAGE(C_G_DECOMPOSITION_START, oiCardIdx, sCount);
};

/// Particles gained (`nAddParticleCount`), the particle total and the card after decomposition.
struct G_C_DECOMPOSITION_START : Message<SUP::G_C, 854> {
    int nAddParticleCount = 0;
    Shared<CParticleInfo> ParticleRet = New<CParticleInfo>();
    Shared<CInvenCardInfo> CardRet = New<CInvenCardInfo>();

    NET_MESSAGE(G_C_DECOMPOSITION_START, nAddParticleCount, ParticleRet, CardRet);
};

/// Open the manufacture (lab) data.
struct C_G_MANUFACTURE_ENTER : Message<SUP::C_G, 901> {
    NET_MESSAGE(C_G_MANUFACTURE_ENTER);
};

/// The particles of the three grades and the manufacture offers.
struct G_C_MANUFACTURE_ENTER : Message<SUP::G_C, 902> {
    /// One per grade.
    Slots<CParticleInfo> arrParticleInfo = {nullptr, nullptr, nullptr};
    List<CManufactureInfo> listManufacture;

    NET_MESSAGE(G_C_MANUFACTURE_ENTER, arrParticleInfo, listManufacture);
};

/// Reserved: the client does not use it.
struct C_G_MANUFACTURE_START : Message<SUP::C_G, 903> {
    int nRefID = 0;
    NET_MESSAGE(C_G_MANUFACTURE_START, nRefID);
};

/// A manufacture result: the offer, whether it is done, whether the product is an item, the
/// particles left and the item or card gained.
struct G_C_MANUFACTURE_START : Message<SUP::G_C, 904> {
    int nRefID = 0;
    bool bComplete = false;
    bool bItemType = false;
    Shared<CParticleInfo> ParticleInfo = New<CParticleInfo>();
    Shared<CInvenItemInfo> AddItem = New<CInvenItemInfo>();
    Shared<CInvenCardInfo> AddCard = New<CInvenCardInfo>();

    NET_MESSAGE(G_C_MANUFACTURE_START, nRefID, bComplete, bItemType, ParticleInfo, AddItem,
                AddCard);
};

/// Reserved: the client does not use it.
struct C_G_MANUFACTURE_REFRESH : Message<SUP::C_G, 905> {
    NET_MESSAGE(C_G_MANUFACTURE_REFRESH);
};

/// Reserved: the client does not use it.
struct G_C_MANUFACTURE_REFRESH : Message<SUP::G_C, 906> {
    uint64_t ulDia = 0;
    int nRefNextManufactureInitItem = 0;
    /// One per grade.
    Slots<CParticleInfo> arrParticleInfo = {nullptr, nullptr, nullptr};
    List<CManufactureInfo> listManufacture;

    NET_MESSAGE(G_C_MANUFACTURE_REFRESH, ulDia, nRefNextManufactureInitItem, arrParticleInfo,
                listManufacture);
};

}  // namespace Protocol::CGamePacket
