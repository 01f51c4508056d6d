// Decks, enhancement, decomposition, and the items in the warehouse.
#include <set>

#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/armory_messages.h"
#include "net/protocol/game/enhance_messages.h"
#include "net/protocol/game/inventory_messages.h"
#include "net/protocol/game/manufacture_messages.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/events.h"
#include "sandbox/state/holdings.h"
#include "sandbox/state/tables.h"

namespace sandbox {
namespace {

CInvenCardInfo& OwnedCard(const Account& me, ObjectId id) {
    return Required(FindBy(me.cards, &CInvenCardInfo::oiCardIdx, id), ErrorNum::NOT_EXIST_CARD);
}

CInvenItemInfo& TakeItems(Account& me, ObjectId id, int count, ITEM_FUNCTION purpose) {
    auto& item =
        Required(FindBy(me.items, &CInvenItemInfo::oiItemIdx, id), ErrorNum::NOT_EXIST_ITEM);
    Require(ItemRow(item.nRefID).m_Function == purpose, ErrorNum::INVALID_INVEN);
    Require(count > 0 && count <= item.nCount, ErrorNum::NOT_ENOUGH_ITEM);
    item.nCount -= count;
    return item;
}

/// No slot twice, and at most one Queen.
bool IsLegalDeck(const Account& me, int deck) {
    std::set<int> slots;
    int queens = 0;
    for (const auto& card : me.cards) {
        const int slot = card->sDeck[deck];
        if (slot == kNoSlot) continue;
        if (slot >= Const::SlotCountMax || !slots.insert(slot).second) return false;
        queens += CardRow(card->nRefID).m_CardType == CARD_TYPE::QUEEN;
    }
    return queens <= 1;
}

void OnSaveDecks(Account& me, const C_G_INVEN_CARD_SAVE& request, G_C_INVEN_CARD_SAVE& reply) {
    for (const auto& sent : request.listInvenDeckSlot) {
        CInvenCardInfo& card = OwnedCard(me, sent->oiCardIdx);
        for (int deck = 0; deck < kDeckCount; ++deck) {
            card.sDeck[deck] = std::max(sent->sDeck.Get(deck, kNoSlot), kNoSlot);
        }
    }
    for (int deck = 0; deck < kDeckCount; ++deck)
        Require(IsLegalDeck(me, deck), ErrorNum::INVALID_DECK);
    reply.listInvenDeckSlot = me.cards;
}

void OnChooseDeck(Account& me, const C_G_CARD_MAIN_DECK_SAVE& request,
                  G_C_CARD_MAIN_DECK_SAVE& reply) {
    Require(request.sMainDeck >= 0 && request.sMainDeck < kDeckCount, ErrorNum::INVALID_DECK);
    reply.sMainDeck = me.user.sMainDeck = request.sMainDeck;
}

void OnCards(Account&, const C_G_INVEN_CARD&, G_C_INVEN_CARD&) {}

void OnDecks(Account& me, const C_G_INVEN_CARD_DECK&, G_C_INVEN_CARD_DECK& reply) {
    reply.listInvenInfo = me.cards;
}

void OnItems(Account& me, const C_G_INVEN_ITEM&, G_C_INVEN_ITEM& reply) {
    reply.listInvenItem = me.items;
}

void OnCompound(Account&, const C_G_INVEN_ITEM_COMPOUND&, G_C_INVEN_ITEM_COMPOUND&) {
    throw Refusal(ErrorNum::NOT_YET_AVAILABLE);
}

void OnEnhanceEntry(Account&, const C_G_ENHANCE_ENTER&, G_C_ENHANCE_ENTER&) {}

void OnEnhanceSelect(Account& me, const C_G_ENHANCE_SELECT& request, G_C_ENHANCE_SELECT& reply) {
    reply.oiSelectedCardIdx = request.oiSelectedCardIdx;
    reply.ulNeedGold = NextEnhancementCost(OwnedCard(me, request.oiSelectedCardIdx)).m_nNeedGold;
}

void OnEnhance(Account& me, const C_G_ENHANCE_START& request, G_C_ENHANCE_START& reply) {
    CInvenCardInfo& card = OwnedCard(me, request.oiSelectedCardIdx);
    const CRefEnhanceCost& cost = NextEnhancementCost(card);
    Require(card.sCount >= cost.m_sNeedCardCount, ErrorNum::NOT_ENOUGH_ITEM);
    reply.ulGold = Pay(me, MONEY_KIND::GOLD, cost.m_nNeedGold)->ulMoney;
    reply.oiSelectedCardIdx = card.oiCardIdx;
    reply.sCount = card.sCount -= cost.m_sNeedCardCount;
    reply.bEnhance = ++card.bEnhance;
    Raise(me, Deed{ACHIEVE_MISSION_TYPE::ENHANCE});
}

void OnDecompose(Account& me, const C_G_DECOMPOSITION_START& request,
                 G_C_DECOMPOSITION_START& reply) {
    CInvenCardInfo& card = OwnedCard(me, request.oiCardIdx);
    Require(request.sCount > 0 && request.sCount <= card.sCount, ErrorNum::INVALID_DECOMPOSITION);
    const int grade = GradeOf(card.nRefID);
    const auto& parts = Required(Table<CTableItemDecomposition>().dicItemDecomposition().Get(grade),
                                 ErrorNum::INVALID_GRADE);
    card.sCount -= request.sCount;
    reply.nAddParticleCount = request.sCount * parts.m_sCount;
    reply.ParticleRet->bGrade = static_cast<uint8_t>(grade);
    reply.ParticleRet->nCount = GainItem(me, parts.m_nRefItemID, reply.nAddParticleCount)->nCount;
    reply.CardRet = CopyOf(card);
    Raise(me, Deed{ACHIEVE_MISSION_TYPE::DECOMPOSITION});
}

void OnSellItem(Account& me, const C_G_ARMORY_SELL& request, G_C_ARMORY_SELL& reply) {
    const auto& item = TakeItems(me, request.oiSellItemIdx, request.sCount, ITEM_FUNCTION::SELL);
    const CRefItem_Item& row = ItemRow(item.nRefID);
    GainGoods(me, row.m_nProvideItem, row.m_nProvideQuantity * request.sCount);
    reply.oiSellItemIdx = item.oiItemIdx;
    reply.sCount = static_cast<int16_t>(std::min(item.nCount, INT16_MAX));
    reply.ulGold = me.user.ulGold;
}

void OnUseItem(Account& me, const C_G_ARMORY_USE& request, G_C_ARMORY_USE& reply) {
    const auto& item = TakeItems(me, request.oiUseItemIdx, 1, ITEM_FUNCTION::USE);
    const CRefItem_Item& row = ItemRow(item.nRefID);
    reply.oiUseItemIdx = item.oiItemIdx;
    reply.nCount = item.nCount;
    reply.GoodsInfo = GainGoods(me, row.m_nProvideItem, row.m_nProvideQuantity);
}

const GameHandlers kHandlers(OnSaveDecks, OnChooseDeck, OnCards, OnDecks, OnItems, OnCompound,
                             OnEnhanceEntry, OnEnhanceSelect, OnEnhance, OnDecompose, OnSellItem,
                             OnUseItem);

}  // namespace
}  // namespace sandbox
