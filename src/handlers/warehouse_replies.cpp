// The replies to selling and using items.
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "handlers/reply.h"
#include "lobby/deck/warehouse.h"
#include "net/protocol/game/armory_messages.h"
#include "ui/popups/gain_popup.h"

namespace {

using namespace Protocol::CGamePacket;

// `count` is the new total, not a change to the old one. An id that is not in the inventory is
// skipped without a message, and a total of 0 is stored like any other.
void SetItemCount(ObjectId id, int count) {
    const auto item = NiStub_G2C::GetInvenItem(id);
    if (!item) return;
    item->nCount = count;
    LH_Warehouse::Instance()->RefreshItem(item);
}

void Response_G_C_ARMORY_SELL(G_C_ARMORY_SELL& reply) {
    SetItemCount(reply.oiSellItemIdx, reply.sCount);
    // Has to come before the new total is stored, since the gain is worked out from the old one:
    // with 1200 held and 1500 in the reply, the window shows 300.
    const auto gained = static_cast<int>(reply.ulGold - NiStub_G2C::MyGold_RP.Value());
    NiStub_G2C::MyGold_RP.Set(reply.ulGold);
    LH_GetItem::Instance()->Show({LH_GetItem::GOLD, gained});
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_ARMORY_SELL);

void Response_G_C_ARMORY_USE(const NetworkLib::Shared<G_C_ARMORY_USE>& reply) {
    SetItemCount(reply->oiUseItemIdx, reply->nCount);
    SetGoods(*reply->GoodsInfo);
    LH_GetItem::Instance()->Show({LH_GetItem::USE, reply});
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_ARMORY_USE);

}  // namespace
