// The game server's messages for card enhancement.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/player_records.h"

namespace Protocol::CGamePacket {

/// Ask for the cards that can be enhanced.
struct C_G_ENHANCE_ENTER : Message<SUP::C_G, 351> {
    NET_MESSAGE(C_G_ENHANCE_ENTER);
};

/// The cards that can be enhanced.
struct G_C_ENHANCE_ENTER : Message<SUP::G_C, 352> {
    List<CCardEnhanceInfo> listCardEnhance;
    NET_MESSAGE(G_C_ENHANCE_ENTER, listCardEnhance);
};

/// Ask what enhancing one card needs.
struct C_G_ENHANCE_SELECT : Message<SUP::C_G, 353> {
    ObjectId oiSelectedCardIdx;
    NET_MESSAGE(C_G_ENHANCE_SELECT, oiSelectedCardIdx);
};

/// Gold and materials needed for that card.
struct G_C_ENHANCE_SELECT : Message<SUP::G_C, 354> {
    uint64_t ulNeedGold = 0;
    ObjectId oiSelectedCardIdx;
    List<CEnhanceItem> listEnhanceItem;

    NET_MESSAGE(G_C_ENHANCE_SELECT, ulNeedGold, oiSelectedCardIdx, listEnhanceItem);
};

/// Enhance one card.
struct C_G_ENHANCE_START : Message<SUP::C_G, 355> {
    ObjectId oiSelectedCardIdx;
    NET_MESSAGE(C_G_ENHANCE_START, oiSelectedCardIdx);
};

/// The card's new level and count and the gold left.
struct G_C_ENHANCE_START : Message<SUP::G_C, 356> {
    ObjectId oiSelectedCardIdx;
    uint8_t bEnhance = 0;
    int16_t sCount = 0;
    uint64_t ulGold = 0;

    NET_MESSAGE(G_C_ENHANCE_START, oiSelectedCardIdx, bEnhance, sCount, ulGold);
};

}  // namespace Protocol::CGamePacket
