// The game server's messages for cards, decks and items.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/player_records.h"

namespace Protocol::CGamePacket {

/// Ask for the card inventory (deck screen).
struct C_G_INVEN_CARD : Message<SUP::C_G, 451> {
    NET_MESSAGE(C_G_INVEN_CARD);
};

/// Card inventory answer; the handler acts on errors only.
struct G_C_INVEN_CARD : Message<SUP::G_C, 452> {
    NET_MESSAGE(G_C_INVEN_CARD);
};

/// Reserved: the client does not use it.
struct C_G_INVEN_CARD_DECK : Message<SUP::C_G, 453> {
    NET_MESSAGE(C_G_INVEN_CARD_DECK);
};

/// Cards with their deck slots.
struct G_C_INVEN_CARD_DECK : Message<SUP::G_C, 454> {
    List<CInvenCardInfo> listInvenInfo;
    NET_MESSAGE(G_C_INVEN_CARD_DECK, listInvenInfo);
};

/// Save deck edits: the changed cards with their deck slots.
struct C_G_INVEN_CARD_SAVE : Message<SUP::C_G, 455> {
    List<CInvenCardInfo> listInvenDeckSlot;
    NET_MESSAGE(C_G_INVEN_CARD_SAVE, listInvenDeckSlot);
};

/// The saved cards.
struct G_C_INVEN_CARD_SAVE : Message<SUP::G_C, 456> {
    List<CInvenCardInfo> listInvenDeckSlot;
    NET_MESSAGE(G_C_INVEN_CARD_SAVE, listInvenDeckSlot);
};

/// Reserved: the client does not use it.
struct C_G_INVEN_ITEM : Message<SUP::C_G, 501> {
    NET_MESSAGE(C_G_INVEN_ITEM);
};

/// The item inventory and a list of card reference ids.
struct G_C_INVEN_ITEM : Message<SUP::G_C, 502> {
    List<CInvenItemInfo> listInvenItem;
    List<int> listInvenCard;

    NET_MESSAGE(G_C_INVEN_ITEM, listInvenItem, listInvenCard);
};

/// Combine an item stack.
struct C_G_INVEN_ITEM_COMPOUND : Message<SUP::C_G, 503> {
    ObjectId oiItemIdx;
    NET_MESSAGE(C_G_INVEN_ITEM_COMPOUND, oiItemIdx);
};

/// Compound answer.
struct G_C_INVEN_ITEM_COMPOUND : Message<SUP::G_C, 504> {
    NET_MESSAGE(G_C_INVEN_ITEM_COMPOUND);
};

}  // namespace Protocol::CGamePacket
