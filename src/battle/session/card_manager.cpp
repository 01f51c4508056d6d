/*
 * Fills one side's card map from given ids, a script, the tables or a random draw, and answers
 * searches over it. A card is made either from a reference id, which looks up its row and
 * enhancement, or from a row at hand under a new id. Decks have to be complete before GameStart,
 * which gives each card its cost and timer; a card added later keeps a cost of 0. Clearing touches
 * the deck alone, not the challenge cards.
 */
#include "battle/session/card_manager.h"

#include <algorithm>
#include <numeric>

#include "battle/actor/actor.h"
#include "battle/ai/stage_script.h"
#include "battle/team/team.h"
#include "data/card/card_tables.h"

namespace PVPServer {
namespace {

constexpr int8_t kQueenSlot = 100;
constexpr size_t kRevealedSlots = 5;
constexpr int kSkillsLeftOutOfTestDeck[] = {150002, 150003, 150004};

std::shared_ptr<CCard> MakeCard(const ObjectId& id, int ref_id, uint8_t enhance) {
    auto card = std::make_shared<CCard>();
    card->m_lCardIdx = id;
    card->m_refCard = CSingleton<CTableCard>::Instance().GetRefCard(ref_id);
    // When the table has no such level, the card keeps the blank enhancement it was built with, so
    // the pointer is never null.
    if (auto level = CSingleton<CTableEnhance>::Instance().GetRefCard(ref_id, enhance))
        card->m_RefEnhance = std::move(level);
    return card;
}

// Walks the cards in the map's order, so when several match, the first one wins.
std::shared_ptr<CCard> FirstWhere(const CMgrCard::Cards& cards, const auto& matches) {
    for (const auto& [id, card] : cards) {
        if (matches(*card)) return card;
    }
    return nullptr;
}

/// Up to `count` of the candidates, at random and none twice.
template <typename T>
std::vector<T> Draw(std::vector<T> candidates, size_t count) {
    // Each pick is erased from this function's own copy, so nothing is drawn twice and the
    // caller's list is untouched. Asking for 5 out of 3 candidates gives all 3, and an empty list
    // gives an empty result.
    std::vector<T> drawn;
    while (drawn.size() < count && !candidates.empty()) {
        const auto pick = candidates.begin() + core::Random::Shared().Next(core::Count(candidates));
        drawn.push_back(*pick);
        candidates.erase(pick);
    }
    return drawn;
}

/// The layer of the kind of unit that the team has most of, if it has at least two.
MOVE_TYPE LayerOfMostNumerous(const CTeam& team) {
    MOVE_TYPE layer = MOVE_TYPE::LAND;
    // Starting at 1 means a lone unit does not count, and the layer stays LAND. A tie keeps the
    // earlier kind: with counts 2, 3 and 3, the second kind decides.
    int most = 1;
    for (const auto& [ref_id, count] : team.TestGetUnitCount()) {
        const auto row = CSingleton<CTableUnit>::Instance().Find(ref_id);
        if (!row || count <= most) continue;
        most = count;
        layer = row->m_MoveType;
    }
    return layer;
}

}  // namespace

bool CMgrCard::InsertCard(const ObjectId& lCardIdx, int nRefID, int8_t sDeck, int8_t bSlot,
                          uint8_t bEnhance) {
    const auto card = MakeCard(lCardIdx, nRefID, bEnhance);
    card->m_sDeck = sDeck;
    card->m_bSlot = bSlot;
    // When the id is taken, the card already in the map stays as it was and the clash is logged.
    const bool added = m_dicCard.TryAdd(lCardIdx, card);
    CommonSvr::CExCheck::AssertXLog(added, "true == m_dicCard.ContainsKey( lCardIdx )");
    return added;
}

void CMgrCard::GameStart() {
    for (const auto& [id, card] : m_dicCard) card->GameStart();
}

std::shared_ptr<CCard> CMgrCard::GetCardByRefId(int nRefID) const {
    return FirstWhere(m_dicCard, [&](const CCard& card) {
        return card.m_refCard && card.m_refCard->m_nRefID == nRefID;
    });
}

std::shared_ptr<CCard> CMgrCard::GetFirstQueenCard() const {
    // The default Queen is looked for only when there is no other.
    const auto upgraded = GetFirstUpgradeQueenCard();
    return upgraded ? upgraded : FirstQueen(true);
}

std::shared_ptr<CCard> CMgrCard::FirstQueen(bool is_default) const {
    return FirstWhere(m_dicCard, [&](const CCard& card) {
        return card.QueenRow() && card.QueenRow()->m_bDefault == is_default;
    });
}

void CMgrCard::InsertAiCard(std::shared_ptr<CRefCard> refCard, int8_t bSlot) {
    const auto card = std::make_shared<CCard>();
    // Cards made from a row have no id of their own, so each gets a fresh one. They also keep the
    // blank enhancement and so have no discount.
    card->m_lCardIdx = ObjectId::GenerateNewId();
    card->m_refCard = std::move(refCard);
    card->m_bSlot = bSlot;
    m_dicCard.Add(card->m_lCardIdx, card);
}

bool CMgrCard::InsertChallengeCard(const ObjectId& lCardIdx, int nRefID, uint8_t bEnhance) {
    const bool added = m_dicChallengeCard.TryAdd(lCardIdx, MakeCard(lCardIdx, nRefID, bEnhance));
    CommonSvr::CExCheck::AssertXLog(added, "true == m_dicChallengeCard.ContainsKey( lCardIdx )");
    return added;
}

void CMgrCard::TestCreateData() {
    // One slot counter runs on through units, skills and Queens, so no two kinds share a number.
    int8_t slot = 0;
    for (const auto& [id, unit] : CSingleton<CTableUnit>::Instance().dicUnit())
        InsertAiCard(unit, slot++);
    for (const auto& [id, skill] : CSingleton<CTableSkill>::Instance().dicSkill()) {
        if (std::ranges::count(kSkillsLeftOutOfTestDeck, id) == 0) InsertAiCard(skill, slot++);
    }
    for (const auto& [id, queen] : CSingleton<CTableQueen>::Instance().dicQueen()) {
        if (queen->m_bDefault) InsertAiCard(queen, slot++);
    }
}

void CMgrCard::CreateSingleTrainingData() {
    std::vector<std::shared_ptr<CRefCard>> available;
    // Gathers rows of different kinds in one list, so that units and skills are drawn from a
    // single pool with equal chances.
    const auto offer = [&](const auto& rows) {
        for (const auto& [id, row] : rows) {
            if (row->m_sAvailability == 1) available.push_back(row);
        }
    };
    offer(CSingleton<CTableUnit>::Instance().dicUnit());
    offer(CSingleton<CTableSkill>::Instance().dicSkill());

    Clear();
    int8_t slot = 0;
    for (const auto& row : Draw(std::move(available), kDeckSlots)) InsertAiCard(row, slot++);
    // Slot 100 lies outside the deck's 0 to 9, so the Queen takes none of the drawn cards' places.
    InsertAiCard(CSingleton<CTableQueen>::Instance().m_refDefaultQueen, kQueenSlot);
}

void CMgrCard::InitCardList(const CTablePVEAI& tp) {
    Clear();
    int8_t slot = 0;
    for (const int ref_id : tp.GetTotalCardList()) {
        // An unknown id is skipped without using up a slot: if the second of three ids has no row,
        // the others get slots 0 and 1.
        if (auto row = CSingleton<CTableCard>::Instance().GetRefCard(ref_id))
            InsertAiCard(std::move(row), slot++);
    }
}

void CMgrCard::ClearExceptQueenCard() {
    // The pointer taken here keeps the Queen alive through Clear. A Queen that is not the default
    // one is dropped with the rest.
    const auto queen = FirstQueen(true);
    Clear();
    if (queen) m_dicCard.Add(queen->m_lCardIdx, queen);
}

std::shared_ptr<CCard> CMgrCard::GetTestAIRandomCard(int nMaxEnergy, const CTeam& TeamBlue) const {
    std::vector<std::shared_ptr<CCard>> affordable;
    std::vector<std::shared_ptr<CCard>> counters;
    // The attack type is a bit mask tested against the value of the layer, so a unit that can hit
    // several layers counters each of them.
    const int threat = ToInt(LayerOfMostNumerous(TeamBlue));
    for (const auto& [id, card] : m_dicCard) {
        const auto row = card->UnitRow();
        // Compares the price in the row, before any discount. A price equal to the energy is still
        // affordable.
        if (!row || row->m_sUseCost > nMaxEnergy) continue;
        affordable.push_back(card);
        if (ToInt(row->m_AttackType) & threat) counters.push_back(card);
    }
    // Without a counter, any affordable unit will do; without one of those either, the result is
    // null.
    const auto drawn = Draw(counters.empty() ? affordable : counters, 1);
    return drawn.empty() ? nullptr : drawn.front();
}

PArray<PCardInfo> CMgrCard::GetPacketCardList() const {
    PArray<PCardInfo> list;
    for (const auto& [id, card] : m_dicCard) {
        const bool is_default_queen = card->QueenRow() && card->QueenRow()->m_bDefault;
        // Cards without a row are left out because the lines below read the reference id from it.
        if (!card->m_refCard || card->Type() == CARD_TYPE::ABILITY || is_default_queen) continue;
        PCardInfo& info = list.AddNew();
        info.lCardIdx = id;
        info.nRefID = card->m_refCard->m_nRefID;
        info.bSlot = card->m_bSlot;
        info.bEnhance = static_cast<PByte>(card->m_RefEnhance->m_sEnhance);
    }
    return list;
}

void CMgrCard::SetPokerFace() {
    std::vector<PByte> slots(kDeckSlots);
    // Numbers the slots 0 to 9, of which five different ones are drawn. Whether a slot holds a
    // card is not looked at.
    std::iota(slots.begin(), slots.end(), 0);
    m_listViewSlot = Draw(std::move(slots), kRevealedSlots);
}

int8_t CMgrCard::EmptyFirstDeckSlot() const {
    // Gives the lowest free slot: with 0, 1 and 3 taken, it is 2. Cards in slot -1 or 100 match
    // none of these and do not count.
    for (int8_t slot = 0; slot < kDeckSlots; ++slot) {
        if (!FirstWhere(m_dicCard, [&](const CCard& card) { return card.m_bSlot == slot; }))
            return slot;
    }
    return -1;
}

}  // namespace PVPServer
