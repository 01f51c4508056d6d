// The panel over the loading screen in which the main deck is changed before a challenge battle.
// The cards that the opponent has seen stay where they are.
#pragma once

#include "lobby/deck/deck_editor.h"
#include "net/protocol/battle_messages.h"

class IH_CardC;
class IH_Loading;

class LH_ChallengeDeckEdit : public engine::Component, public Prebuilt<LH_ChallengeDeckEdit> {
public:
    using TeamInfo = Protocol::CPVPPacket::PChallengeTeamInfo;
    using EquipResult = LH_Deck::EquipResult;

    /// Fills and opens the panel.
    void SetDeckInfo(const TeamInfo& myInfo, const TeamInfo& enemyInfo);
    /// Sends the slots as they stand to the battle server, and closes the panel.
    void Ready();
    void Hide();
    void SetBlock(bool block);
    /// Repeats the loading screen's countdown, which the panel covers.
    void ShowSeconds(int seconds);

    /// Selecting the selected cell again clears the selection. `inven` scrolls to it.
    void SetCurrentCard(engine::Ref<IH_CardBase_Barrack> card, bool inven);
    EquipResult MoveInvenToDeck(OwnedCard from, int toID);
    /// Into the first empty slot.
    EquipResult MoveInvenToDeck(OwnedCard from);
    EquipResult MoveDeckToDeck(OwnedCard from, int toID);
    int GetDeckIndex(engine::Ref<IH_CardC> slot) const;

    static void Describe(engine::Schema<LH_ChallengeDeckEdit>& schema);

    engine::Ref<IH_CardBase_Barrack> CurrentCard;

private:
    void Refresh();
    void RefreshDeck();
    void RefreshDeckState();
    void LockIfSeen(IH_CardC& cell) const;
    EquipResult FinishMove(EquipResult result);
    static int func_CardSorting(engine::Object& lhs, engine::Object& rhs);
    void OnClick_Ready() { Ready(); }

    engine::Ref<IH_CardC> it_CardC;
    /// By slot.
    std::vector<engine::Ref<IH_CardC>> deckCards;
    std::vector<engine::Ref<IH_CardC>> HaveList;
    std::vector<engine::Ref<IH_Loading>> EnemyList;
    engine::Ref<toolkit::Grid> gd_Have;
    engine::Ref<toolkit::ScrollView> sv_Cards;
    engine::Ref<toolkit::Button> bc_Ready;
    engine::Ref<toolkit::Sprite> sp_Ready;
    engine::Ref<toolkit::Label> lb_Ready, lb_Seconds;
    engine::Ref<engine::Object> go_Block;

    /// The player's cards that the opponent has seen.
    std::vector<ObjectId> viewCardIDs;
};
