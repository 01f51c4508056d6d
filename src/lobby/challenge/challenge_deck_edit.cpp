/*
 * Lets the player rearrange the main deck before a challenge battle, with the revealed cards
 * marked as banned. `SetDeckInfo` collects the revealed ids in `viewCardIDs` and then draws the
 * inventory and the deck, whose cells `LockIfSeen` checks against that list. Moves run through a
 * temporary `DeckMoves` over both lists of cells and end in `FinishMove`. `Ready` reads the result
 * back from the deck cells and sends it.
 */
#include "lobby/challenge/challenge_deck_edit.h"

#include "app/game_manager.h"
#include "app/loading_screen.h"
#include "connection/battle_proxy.h"
#include "engine/templates/schema.h"
#include "list_items/cards/challenge_cell.h"
#include "list_items/cards/loading_card.h"
#include "lobby/deck/deck_moves.h"
#include "lobby/deck/deck_slots.h"
#include "ui/scroll_near.h"
#include "ui/ui_constants.h"
#include "ui/widget_styling.h"

using namespace Protocol::CPVPPacket;

namespace {

/// How far from the middle of the list a selected card may stay.
constexpr float kFarthest = 150;
constexpr float kBlockedAlpha = 0.2f;

// Follows the order of `arrViewSlot` and leaves out slots without a card: for slots 1 and 4 with
// only 4 filled, the result has one entry. The pointers lead into `team`, which must outlive them.
std::vector<const PCardInfo*> RevealedCards(const PChallengeTeamInfo& team) {
    std::vector<const PCardInfo*> revealed;
    for (const int slot : team.arrViewSlot) {
        const auto card =
            std::ranges::find_if(team.arrCardInfo, [&](const auto& c) { return c->bSlot == slot; });
        if (card != team.arrCardInfo.end()) revealed.push_back(&**card);
    }
    return revealed;
}

}  // namespace

void LH_ChallengeDeckEdit::Describe(engine::Schema<LH_ChallengeDeckEdit>& schema) {
    FIELDS(it_CardC, deckCards, EnemyList, gd_Have, sv_Cards, bc_Ready, sp_Ready, lb_Ready,
           lb_Seconds, go_Block);
    HANDLERS(OnClick_Ready);
}
REGISTER_COMPONENT(LH_ChallengeDeckEdit);

void LH_ChallengeDeckEdit::SetDeckInfo(const TeamInfo& myInfo, const TeamInfo& enemyInfo) {
    SetCurrentCard(nullptr, false);
    const auto theirs = RevealedCards(enemyInfo);
    for (size_t index = 0; index < EnemyList.size(); ++index) {
        EnemyList[index]->Clear();
        if (index < theirs.size()) EnemyList[index]->SetCard(*theirs[index]);
    }
    // The ids must be complete before the two refreshes below, since both mark the revealed cards
    // by them.
    viewCardIDs.clear();
    for (const PCardInfo* card : RevealedCards(myInfo)) viewCardIDs.push_back(card->lCardIdx);
    Refresh();
    RefreshDeck();
    SetBlock(false);
    object().SetActive(true);
    sv_Cards->ResetPosition();
}

void LH_ChallengeDeckEdit::Ready() {
    NetworkLib::PArray<PCardSlotInfo> slots;
    for (int index = 0; index < core::Count(deckCards); ++index) {
        // Empty slots are left out, but the others keep their own index: with slots 0 and 2
        // filled, two entries go out, with `bSlot` 0 and 2.
        if (!deckCards[index]->NetData) continue;
        PCardSlotInfo& slot = slots.AddNew();
        slot.lCardIdx = deckCards[index]->NetData->oiCardIdx;
        slot.bSlot = static_cast<int8_t>(index);
    }
    // The loading screen gets the same list as the battle server, so both work from one state of
    // the deck.
    MeGM::LoadingScreen()->SetChangedCardList(slots);
    NiProxy_C2PVP::Send_C_PVP_CHALLENGE_SLOT_READY(slots);
    Hide();
}

void LH_ChallengeDeckEdit::Hide() {
    viewCardIDs.clear();
    object().SetActive(false);
}

void LH_ChallengeDeckEdit::SetBlock(bool block) {
    go_Block->SetActive(block);
    bc_Ready->SetEnabled(!block);
    QD::UI::SetUIButtonSprite(*sp_Ready, block ? QD::UI::SN_button_02_off : QD::UI::SN_button_02);
    lb_Ready->SetAlpha(block ? kBlockedAlpha : 1);
}

void LH_ChallengeDeckEdit::ShowSeconds(int seconds) {
    lb_Seconds->SetText(std::to_string(seconds));
}

void LH_ChallengeDeckEdit::LockIfSeen(IH_CardC& cell) const {
    cell.SetBanState(cell.NetData && std::ranges::count(viewCardIDs, cell.NetData->oiCardIdx) > 0);
}

void LH_ChallengeDeckEdit::Refresh() {
    const auto draw = [this](IH_CardC& cell, const OwnedCard& card) {
        cell.SetData(card, true);
        LockIfSeen(cell);
    };
    FillList(HaveList, NiStub_G2C::CardInven, gd_Have->object(), draw, it_CardC.get());
    // The comparison has to be set before `Reposition`, which puts the cells in order by it.
    gd_Have->compare = func_CardSorting;
    gd_Have->Reposition();
}

int LH_ChallengeDeckEdit::func_CardSorting(engine::Object& lhs, engine::Object& rhs) {
    // An empty cell ranks 0, a free card 1, a banned one 2, a card in the main deck 3, and one
    // that is both 4. Being in the deck thus outweighs being banned.
    const auto rank = [](const IH_CardC& cell) {
        return cell.NetData ? 1 + 2 * cell.IsInMainDeck() + cell.bBan : 0;
    };
    return rank(*lhs.Get<IH_CardC>()) - rank(*rhs.Get<IH_CardC>());
}

void LH_ChallengeDeckEdit::RefreshDeck() {
    ShowDeck(NiStub_G2C::UserInfo->sMainDeck, deckCards);
    for (const auto& slot : deckCards) LockIfSeen(*slot);
}

void LH_ChallengeDeckEdit::SetCurrentCard(engine::Ref<IH_CardBase_Barrack> card, bool inven) {
    // The old cell loses its mark before the comparison, so choosing it again leaves nothing
    // selected. Passing null clears the selection in any case.
    if (CurrentCard) CurrentCard->SetSelect(false);
    CurrentCard = card == CurrentCard ? nullptr : card;
    if (CurrentCard) {
        CurrentCard->SetSelect(true);
        if (inven) ScrollNear(*sv_Cards, CurrentCard->object(), kFarthest, kFarthest);
    }
    RefreshDeckState();
}

void LH_ChallengeDeckEdit::RefreshDeckState() {
    using enum IH_CardC::State;
    // Slots are compared by card and not by cell, so selecting a card in the inventory also
    // deactivates the slot that holds it. An empty selected cell counts as no selection.
    const OwnedCard selected = CurrentCard ? CurrentCard->NetData : nullptr;
    for (const auto& slot : deckCards)
        slot->SetState(!selected ? None : slot->NetData == selected ? Deactive : Active);
}

int LH_ChallengeDeckEdit::GetDeckIndex(engine::Ref<IH_CardC> slot) const {
    return DeckMoves(deckCards, HaveList).IndexOf(slot);
}

LH_Deck::EquipResult LH_ChallengeDeckEdit::MoveInvenToDeck(OwnedCard from, int toID) {
    return FinishMove(DeckMoves(deckCards, HaveList).IntoSlot(from, toID));
}

LH_Deck::EquipResult LH_ChallengeDeckEdit::MoveInvenToDeck(OwnedCard from) {
    return FinishMove(DeckMoves(deckCards, HaveList).IntoFirstEmptySlot(from));
}

LH_Deck::EquipResult LH_ChallengeDeckEdit::MoveDeckToDeck(OwnedCard from, int toID) {
    return FinishMove(DeckMoves(deckCards, HaveList).ToOtherSlot(from, toID));
}

LH_Deck::EquipResult LH_ChallengeDeckEdit::FinishMove(EquipResult result) {
    // A failed move keeps the selection. After a successful one the cells refresh their equip
    // state before `Reposition`, because their order depends on which cards are in the main deck.
    if (result != EquipResult::Success) return result;
    SetCurrentCard(nullptr, false);
    for (const auto& cell : HaveList) cell->RefreshEquipInfo();
    gd_Have->Reposition();
    return result;
}
