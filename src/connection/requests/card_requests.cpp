// The requests about cards and items.
#include "connection/game_proxy.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/armory_messages.h"
#include "net/protocol/game/enhance_messages.h"
#include "net/protocol/game/inventory_messages.h"
#include "net/protocol/game/manufacture_messages.h"

using namespace Protocol::CGamePacket;

void NiProxy_C2G::Request_C_G_INVEN_CARD() { Send(C_G_INVEN_CARD()); }

void NiProxy_C2G::Request_C_G_INVEN_CARD_DECK() { Send(C_G_INVEN_CARD_DECK()); }

void NiProxy_C2G::Request_C_G_INVEN_CARD_SAVE(const List<CInvenCardInfo>& cards) {
    C_G_INVEN_CARD_SAVE request;
    // The list goes out in the order and with the entries that the caller gives; nothing is merged
    // or filtered here.
    request.listInvenDeckSlot = cards;
    Send(request);
}

void NiProxy_C2G::Request_C_G_CARD_MAIN_DECK_SAVE(int16_t deck) {
    C_G_CARD_MAIN_DECK_SAVE request;
    request.sMainDeck = deck;
    Send(request);
}

void NiProxy_C2G::Request_C_G_ENHANCE_ENTER() { Send(C_G_ENHANCE_ENTER()); }

// Selecting and starting carry the same card id in the same field, and only the message type tells
// them apart. The start repeats the id rather than relying on the earlier selection.
void NiProxy_C2G::Request_C_G_ENHANCE_SELECT(ObjectId card) {
    C_G_ENHANCE_SELECT request;
    request.oiSelectedCardIdx = card;
    Send(request);
}

void NiProxy_C2G::Request_C_G_ENHANCE_START(ObjectId card) {
    C_G_ENHANCE_START request;
    request.oiSelectedCardIdx = card;
    Send(request);
}

void NiProxy_C2G::Request_C_G_DECOMPOSITION_START(ObjectId card, int count) {
    C_G_DECOMPOSITION_START request;
    request.oiCardIdx = card;
    // The field has 16 bits, so the count has to be at most 32767. A larger one wraps: 40000 would
    // go out as -25536.
    request.sCount = static_cast<int16_t>(count);
    Send(request);
}

void NiProxy_C2G::Request_C_G_INVEN_ITEM() { Send(C_G_INVEN_ITEM()); }

void NiProxy_C2G::Request_C_G_INVEN_ITEM_COMPOUND(ObjectId item) {
    C_G_INVEN_ITEM_COMPOUND request;
    request.oiItemIdx = item;
    Send(request);
}

void NiProxy_C2G::Request_C_G_ARMORY_SELL(ObjectId item, int count) {
    C_G_ARMORY_SELL request;
    request.oiSellItemIdx = item;
    // Narrowed to 16 bits as in `Request_C_G_DECOMPOSITION_START`, so the same limit of 32767
    // holds.
    request.sCount = static_cast<int16_t>(count);
    Send(request);
}

void NiProxy_C2G::Request_C_G_ARMORY_USE(ObjectId item) {
    C_G_ARMORY_USE request;
    // Using an item sends no count, unlike selling, so a call names the item and nothing else.
    request.oiUseItemIdx = item;
    Send(request);
}

void NiProxy_C2G::Request_C_G_MANUFACTURE_ENTER() { Send(C_G_MANUFACTURE_ENTER()); }
