// The cards that one side brings to a battle.
#pragma once

#include <vector>

#include "battle/session/card.h"

namespace PVPServer {

class CTablePVEAI;

/// Every lookup gives null when it finds nothing.
class CMgrCard {
public:
    using Cards = core::OrderedMap<ObjectId, std::shared_ptr<CCard>>;

    static constexpr int8_t kDeckSlots = 10;

    /// False when the id is taken. A reference id that the tables lack gives a card without a row.
    bool InsertCard(const PCardInfo& ci) {
        return InsertCard(ci.lCardIdx, ci.nRefID, -1, ci.bSlot, ci.bEnhance);
    }
    bool InsertCard(const ObjectId& lCardIdx, int nRefID, int8_t sDeck, int8_t bSlot,
                    uint8_t bEnhance);
    void Clear() { m_dicCard.Clear(); }
    void GameStart();

    std::shared_ptr<CCard> GetCard(const ObjectId& lCardIdx) const {
        return m_dicCard.Get(lCardIdx);
    }
    std::shared_ptr<CCard> GetCard(int _refID) const { return GetCardByRefId(_refID); }
    std::shared_ptr<CCard> GetCardByRefId(int nRefID) const;
    /// The Queen that fights: any other is preferred to the default one.
    std::shared_ptr<CCard> GetFirstQueenCard() const;
    std::shared_ptr<CCard> GetFirstUpgradeQueenCard() const { return FirstQueen(false); }

    // For a server, which puts decks together.
    void InsertAiCard(std::shared_ptr<CRefCard> refCard, int8_t bSlot);
    bool InsertChallengeCard(const ObjectId& lCardIdx, int nRefID, uint8_t bEnhance);
    /// Every unit, nearly every skill and the default Queens.
    void TestCreateData();
    /// A random deck of the available units and skills, and the default Queen.
    void CreateSingleTrainingData();
    /// The cards that a script names.
    void InitCardList(const CTablePVEAI& tp);
    void ClearExceptQueenCard();
    /// An affordable unit, preferably one that can hit what the blue team has most of.
    std::shared_ptr<CCard> GetTestAIRandomCard(int nMaxEnergy, const CTeam& TeamBlue) const;
    /// Without abilities and default Queens.
    PArray<PCardInfo> GetPacketCardList() const;
    /// Draws the slots that a challenge shows to the opponent.
    void SetPokerFace();
    /// -1 when the deck is full.
    int8_t EmptyFirstDeckSlot() const;

    Cards m_dicCard;
    Cards m_dicChallengeCard;
    std::vector<PByte> m_listViewSlot;

private:
    std::shared_ptr<CCard> FirstQueen(bool is_default) const;
};

}  // namespace PVPServer
