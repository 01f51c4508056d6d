/*
 * Turns an account's deck, a list of card ids or a stage's script into a Side, and a Side into the
 * team records that clients receive. A Deck is built first and wrapped in a Side, which also fixes
 * the slots that the opponent sees. The Side is then described either for a load-start message or
 * for a deck-edit offer, and both go through one template, so they agree on cards, slots and
 * names. The red Queen's special energy is written last, over what her table row gave.
 */
#include "sandbox/battles/line_up.h"

#include "battle/ai/stage_script.h"
#include "core/random.h"

namespace sandbox {
namespace {

// A room creates the red Queen first.
constexpr int kRedQueenIndex = 1;
constexpr int kBlueQueenIndex = 2;
constexpr size_t kShownCards = 5;
constexpr int kAutoAiEnergy = 300;
constexpr int kAutoAiMaxEnergy = 1000;
constexpr int kPracticeEnergy = 1'000'000;

PCardInfo CardInSlot(ObjectId id, int card_id, int slot, uint8_t enhancement) {
    PCardInfo card;
    card.lCardIdx = id;
    card.nRefID = card_id;
    card.bSlot = static_cast<int8_t>(slot);
    card.bEnhance = enhancement;
    return card;
}

bool IsQueen(int card_id) { return CardRow(card_id).m_CardType == CARD_TYPE::QUEEN; }

template <typename TeamInfo>
void DescribeSide(const Side& side, TeamInfo& team) {
    for (const PCardInfo& card : side.deck) team.arrCardInfo.push_back(CopyOf(card));
    team.arrViewSlot.assign(side.shown_slots.begin(), side.shown_slots.end());
    team.strNickName = kComputerName;
    // A side without an account keeps the computer's name and gets no clan.
    if (const Account* account = Accounts::Find(side.player)) {
        team.strNickName = account->user.strNickName;
        team.strClanName = ShownClanName(account->user);
        team.sClanMark = static_cast<int16_t>(ShownClanMark(account->user));
    }
}

}  // namespace

Deck DeckOf(const Account& account) {
    Deck deck;
    for (const CInvenCardInfo& card : account.Deck()) {
        // A card has a slot for each of the account's decks, so the slot is picked by the deck
        // that is chosen as the main one.
        deck.push_back(CardInSlot(card.oiCardIdx, card.nRefID, card.sDeck[account.user.sMainDeck],
                                  card.bEnhance));
    }
    return deck;
}

Deck BorrowedDeck(const std::vector<int>& card_ids) {
    Deck deck;
    for (const int card_id : card_ids) {
        // The deck's size before the push is the next free slot, so the third id lands in slot 2.
        deck.push_back(CardInSlot(ObjectId::GenerateNewId(), card_id, core::Count(deck),
                                  /*enhancement=*/0));
    }
    return deck;
}

Deck ScriptDeck(const CRefStage& stage) {
    return BorrowedDeck(stage.m_TablePVEAI->GetTotalCardList());
}

Side SideOf(const Account& account) {
    Side side{account.Id(), DeckOf(account)};
    for (const PCardInfo& card : side.deck) side.shown_slots.push_back(card.bSlot);
    // A deck of eight loses three random slots here. The rest keep their deck order, and a deck of
    // five or fewer is shown whole.
    while (side.shown_slots.size() > kShownCards) {
        side.shown_slots.erase(side.shown_slots.begin() +
                               core::Random::Shared().Next(core::Count(side.shown_slots)));
    }
    return side;
}

Side ScriptedSide(ObjectId player, Deck deck) {
    Side side{player, std::move(deck)};
    for (const PCardInfo& card : side.deck) {
        if (side.shown_slots.size() == kShownCards) break;
        side.shown_slots.push_back(card.bSlot);
    }
    return side;
}

Shared<PMatchTeamInfo> DescribeTeam(const Side& side, TEAM team, const CRefStage& stage) {
    const auto info = New<PMatchTeamInfo>();
    DescribeSide(side, *info);
    if (const Account* account = Accounts::Find(side.player)) {
        info->nPvpPoint = account->user.nPvpPoint;
        info->nExp = account->user.nExp;
    }

    const auto in_deck = std::ranges::find_if(side.deck, IsQueen, &PCardInfo::nRefID);
    const bool has_own = in_deck != side.deck.end();
    const CRefQueen& queen = has_own ? *Table<CTableQueen>().Find(in_deck->nRefID) : DefaultQueen();
    info->nHQUnitIdx = team == TEAM::BLUE ? kBlueQueenIndex : kRedQueenIndex;
    // The default Queen is no card of the deck, so she needs an id of her own.
    info->lHQCardIdx = has_own ? in_deck->lCardIdx : ObjectId::GenerateNewId();
    info->nHQRefID = queen.m_nRefID;
    info->vecHQPosition.Set(stage.m_refMap->GetHQPos(team));
    // The bonus comes from the nExp set above, so the account has to be read first.
    info->nHQHP = queen.m_nHP + Table<CTableLvExp>().AddHPByExp(info->nExp);
    info->nHQEnergy = queen.m_nInitEnergy;
    info->nHQEnergyMax = queen.m_nMaxEnergy;
    info->nHQEnergyRegen = core::Truncate(queen.m_fEnergyRegen);
    return info;
}

PChallengeTeamInfo DescribeChallenger(const Side& side) {
    PChallengeTeamInfo info;
    DescribeSide(side, info);
    return info;
}

void GiveAiItsEnergy(CSingleLoadStart& battle) {
    // Red is found by its index, so both teams must be in the list by now, blue first.
    PMatchTeamInfo& red = *battle.arrMatchTeamInfo[ToInt(TEAM::RED)];
    if (battle.bPvpMode == PVP_MODE::AI || battle.bGameMode == GAME_MODE::SINGLE_TRAINING) {
        red.nHQEnergy = kAutoAiEnergy;
        red.nHQEnergyMax = kAutoAiMaxEnergy;
    } else if (battle.bGameMode == GAME_MODE::SINGLE_PRACTICE) {
        // Energy and maximum are the same, so practice starts with a full bar.
        red.nHQEnergy = red.nHQEnergyMax = kPracticeEnergy;
    }
}

}  // namespace sandbox
