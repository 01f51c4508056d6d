// How a reply's gains and payments enter the player cache, and are reported to analytics.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/protocol/game/player_records.h"
#include "net/protocol/game/shop_records.h"

/// The words under which analytics files a gain or a payment, such as {"mail", "receive"}.
struct GrantReason {
    std::string source;
    std::string action;
};

/// Table ids of the cards that the player did not own before, in the reply's order.
using NewCardIds = std::vector<int>;

/// Sets a currency to the record's total, without an event. Other kinds of goods change nothing.
void SetGoods(const Protocol::CGamePacket::CGoodsInfo& goods);
/// The same with an economy event.
void GrantGoods(const Protocol::CGamePacket::CGoodsInfo& goods, const GrantReason& reason);

/// Charges the reply being handled for the analytics events of a whole grant before any of it is
/// applied, so that a grant that its budget cannot take is refused whole rather than cut halfway;
/// the grants made while it lives spend what it paid. A card reports two events, goods one.
class PaidEvents {
public:
    explicit PaidEvents(uint64_t events);
    ~PaidEvents();
    PaidEvents(const PaidEvents&) = delete;
    PaidEvents& operator=(const PaidEvents&) = delete;

private:
    uint64_t outer_;
};

template <typename Goods>
void GrantGoods(const NetworkLib::List<Goods>& list, const GrantReason& reason) {
    const PaidEvents paid(list.size());
    for (const auto& goods : list) GrantGoods(*goods, reason);
}

/// For cards whose `sCount` is the new total. A reply with goods too grants its cards first.
void GrantCard(const Protocol::CGamePacket::CInvenCardAddInfo& card, const GrantReason& reason);
void GrantCards(const NetworkLib::List<Protocol::CGamePacket::CInvenCardAddInfo>& cards,
                const GrantReason& reason);

/// For a card whose `sCount` is the number gained. True when it is new to the player.
bool GainCard(const Protocol::CGamePacket::CInvenCardInfo& card, const GrantReason& card_reason,
              const GrantReason& economy_reason);
NewCardIds GainCubeCards(const NetworkLib::List<Protocol::CGamePacket::CInvenCardInfo>& cards,
                         const GrantReason& card_reason, const GrantReason& economy_reason);
inline NewCardIds GainCubeCards(
    const NetworkLib::List<Protocol::CGamePacket::CInvenCardInfo>& cards,
    const GrantReason& reason) {
    return GainCubeCards(cards, reason, reason);
}

// Each takes the total that is left, and reports the difference as spent.
void SpendGold(uint64_t total, const GrantReason& reason);
/// Also sends the cash-spend event.
void SpendDiamonds(uint64_t total, const GrantReason& reason);
