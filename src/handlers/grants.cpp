/*
 * Brings the goods and cards that replies report into the player cache and tells analytics what
 * was gained or spent. Servers send balances as new totals, so the change is the difference from
 * the cached value, and each report has to be made before the cache is overwritten. Functions that
 * take a list of cards charge for all its events and check the room before the first card is kept;
 * the grants of single cards then draw on that prepaid count, which is shared through paid_events.
 */
#include "handlers/grants.h"

#include <algorithm>

#include "connection/message_work.h"
#include "handlers/game_handlers.h"
#include "net/define/economy_enums.h"
#include "platform/analyzer.h"

using namespace Protocol::CGamePacket;
using NetDefine::GOODS_TYPE;

namespace {

/// The events that a `PaidEvents` alive has charged and that no grant has spent yet.
uint64_t paid_events = 0;

/// What a grant of a reply's record is charged for its analytics events, beside the record that
/// the cache keeps.
void ChargeEvents(uint64_t events) {
    // Uses up prepaid events first and charges the rest. With 3 prepaid, a grant of 2 costs
    // nothing and leaves 1; the next grant of 2 uses that one and is charged for 1.
    const uint64_t paid = std::min(paid_events, events);
    paid_events -= paid;
    MessageWork::ChargeIfHandling(MessageWork::kEventReported * (events - paid));
}

/// Refuses, before any of them is kept, cards that would pass the most that the cache keeps. A
/// card that the list holds twice counts twice.
template <typename Card>
void MakeRoomFor(const List<Card>& cards) {
    size_t added = 0;
    // Only cards missing from the cache take up room. With 49,999 cached, one new card still fits,
    // while two would make 50,001 and are refused.
    for (const auto& card : cards) added += NiStub_G2C::GetInvenCard(card->oiCardIdx) == nullptr;
    if (NiStub_G2C::CardInven.size() + added > NiStub_G2C::kMostCards)
        MessageWork::RefuseMore("the player's cards", NiStub_G2C::kMostCards);
}

/// Analytics takes the low 32 bits of amounts and totals.
int Low32(uint64_t value) { return static_cast<int>(value); }

void ReportSource(const GrantReason& reason, const char* currency, uint64_t gain, uint64_t total) {
    CiAnalyzer::Analyzer_Economy_Source(reason.source, reason.action, currency, Low32(gain),
                                        Low32(total));
}

void Spend(core::Observable<uint64_t>& balance, const char* currency, uint64_t total,
           const GrantReason& reason) {
    // `total` is the balance after the purchase, so the old one must still be in place here. Going
    // from 500 to 380 reports 120 spent and 380 left.
    CiAnalyzer::Analyzer_Economy_Sink(reason.source, reason.action, currency,
                                      Low32(balance.Value() - total), Low32(total));
    balance.Set(total);
}

}  // namespace

// Overwrites the balance without a report. Goods of other types than these three have no balance
// here and are ignored.
void SetGoods(const CGoodsInfo& goods) {
    switch (GOODS_TYPE{goods.nGoodsType}) {
        case GOODS_TYPE::GOLD: return NiStub_G2C::MyGold_RP.Set(goods.ulGoods);
        case GOODS_TYPE::DIA: return NiStub_G2C::MyCash_RP.Set(goods.ulGoods);
        case GOODS_TYPE::PVE_ACTION:
            return NiStub_G2C::MyEnergy_RP.Set(static_cast<int16_t>(goods.ulGoods));
        default: return;
    }
}

PaidEvents::PaidEvents(uint64_t events) : outer_(paid_events) {
    // Charges only what an enclosing PaidEvents has not covered: with 4 prepaid, asking for 10
    // charges 6, and asking for 3 charges nothing. The count is raised after the charge, so a
    // charge that throws leaves it unchanged.
    if (events <= paid_events) return;
    MessageWork::ChargeIfHandling(MessageWork::kEventReported * (events - paid_events));
    paid_events = events;
}

// Drops what this scope prepaid and did not spend, also when an exception ends it, but gives
// nothing back that was spent. If 4 were prepaid outside and this scope raised them to 10, then 7
// left over become 4, while 2 left over stay 2.
PaidEvents::~PaidEvents() { paid_events = std::min(paid_events, outer_); }

void GrantGoods(const CGoodsInfo& goods, const GrantReason& reason) {
    ChargeEvents(1);
    // Must run before SetGoods, as it subtracts the cached balance from the new total: gold going
    // from 1,000 to 1,250 reports a gain of 250.
    const auto report = [&](const char* currency, uint64_t before) {
        ReportSource(reason, currency, goods.ulGoods - before, goods.ulGoods);
    };
    if (goods.nGoodsType == GOODS_TYPE::GOLD) report("gold", NiStub_G2C::MyGold_RP.Value());
    if (goods.nGoodsType == GOODS_TYPE::DIA) report("diamonds", NiStub_G2C::MyCash_RP.Value());
    if (goods.nGoodsType == GOODS_TYPE::PVE_ACTION)
        report("energy", NiStub_G2C::MyEnergy_RP.Value());
    SetGoods(goods);
}

void GrantCard(const CInvenCardAddInfo& card, const GrantReason& reason) {
    // Two events: the card itself and its entry as a currency.
    ChargeEvents(2);
    NiStub_G2C::SetInvenCard(card);
    CiAnalyzer::Analyzer_Card_Get(reason.source, reason.action, card);
    ReportSource(reason, "card", card.sAddCount, card.sCount);
}

void GrantCards(const List<CInvenCardAddInfo>& cards, const GrantReason& reason) {
    // Needs a name, since an unnamed object would end with this statement and take the prepaid
    // events with it. Five cards prepay 10 events, and each GrantCard draws 2.
    const PaidEvents paid(2 * cards.size());
    MakeRoomFor(cards);
    for (const auto& card : cards) GrantCard(*card, reason);
}

bool GainCard(const CInvenCardInfo& card, const GrantReason& card_reason,
              const GrantReason& economy_reason) {
    ChargeEvents(2);
    // Here sCount is the number gained, unlike in GrantCard, where it is the new total. The total
    // is therefore read back from the cache after adding: 7 cached and 3 gained report 3 and 10.
    const bool is_new = NiStub_G2C::AddInvenCard(card);
    CiAnalyzer::Analyzer_Card_Get(card_reason.source, card_reason.action, card);
    ReportSource(economy_reason, "card", card.sCount,
                 NiStub_G2C::GetInvenCard(card.oiCardIdx)->sCount);
    return is_new;
}

NewCardIds GainCubeCards(const List<CInvenCardInfo>& cards, const GrantReason& card_reason,
                         const GrantReason& economy_reason) {
    const PaidEvents paid(2 * cards.size());
    MakeRoomFor(cards);
    NewCardIds new_cards;
    for (const auto& card : cards) {
        // A new card that the list holds twice is entered once, as the first copy is cached by the
        // time the second is added.
        if (GainCard(*card, card_reason, economy_reason)) new_cards.push_back(card->nRefID);
    }
    return new_cards;
}

void SpendGold(uint64_t total, const GrantReason& reason) {
    Spend(NiStub_G2C::MyGold_RP, "gold", total, reason);
}

void SpendDiamonds(uint64_t total, const GrantReason& reason) {
    Spend(NiStub_G2C::MyCash_RP, "diamonds", total, reason);
    CiAnalyzer::Analyzer_Cash_Spend();
}
