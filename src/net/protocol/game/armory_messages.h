// The game server's messages for selling and using items.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/shop_records.h"

namespace Protocol::CGamePacket {

/// Sell copies of an item.
struct C_G_ARMORY_SELL : Message<SUP::C_G, 1001> {
    ObjectId oiSellItemIdx;
    int16_t sCount = 0;

    NET_MESSAGE(C_G_ARMORY_SELL, oiSellItemIdx, sCount);
};

/// Sold: the item, the count and the gold after the sale.
struct G_C_ARMORY_SELL : Message<SUP::G_C, 1002> {
    ObjectId oiSellItemIdx;
    int16_t sCount = 0;
    uint64_t ulGold = 0;

    NET_MESSAGE(G_C_ARMORY_SELL, oiSellItemIdx, sCount, ulGold);
};

/// Use an item.
struct C_G_ARMORY_USE : Message<SUP::C_G, 1003> {
    ObjectId oiUseItemIdx;
    NET_MESSAGE(C_G_ARMORY_USE, oiUseItemIdx);
};

/// Used: the item, the count left and the goods gained.
struct G_C_ARMORY_USE : Message<SUP::G_C, 1004> {
    ObjectId oiUseItemIdx;
    int nCount = 0;
    Shared<CGoodsAddInfo> GoodsInfo = New<CGoodsAddInfo>();

    NET_MESSAGE(G_C_ARMORY_USE, oiUseItemIdx, nCount, GoodsInfo);
};

}  // namespace Protocol::CGamePacket
