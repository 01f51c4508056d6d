// A challenge from its entry to its reward.
#include "app/game_manager.h"
#include "data/item/item_tables.h"
#include "data/reward/challenge_table.h"
#include "data/table/singleton.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/challenge_cell.h"
#include "lobby/challenge/challenge_deck_edit.h"
#include "tests/journeys/battle_steps.h"
#include "tests/sandbox/bot.h"
#include "toolkit/widgets/sprite.h"
#include "ui/popups/simple_popup.h"
#include "ui/text_builder.h"
#include "ui/ui_constants.h"
#include "ui/widgets/toggles.h"

namespace {

// Plays a challenge through the client's own widgets and checks what the screens show against what
// the sandbox was asked and paid out. OpenRun writes a run with chosen wins and losses into the
// sandbox before the challenge screen opens on it. EditDeck then swaps a card in the deck panel,
// and PlaysWith looks for that card in the battle that follows. States that play would hardly
// reach are made by pushing or dispatching a message, or by changing the shared reward table. Each
// test enters the lobby before it touches a widget, because the helpers start from the home
// screen.
class ChallengeJourney : public BattleJourney {
protected:
    // On the default of 50 the tests reach the deck panel without bringing a rival of their own.
    // ChallengeAgainstAPlayer passes a long search instead.
    explicit ChallengeJourney(const char* search_ms = "50")
        : BattleJourney({.preset = "veteran",
                         .settings = {{"sandbox.search_ms", search_ms},
                                      {"sandbox.login_wait_ms", "600000"}}}) {}

    static constexpr int kClassic = 290001;

    /// From the home screen.
    void OpenRun(int wins, int losses) {
        // The run has to be in place before the tap, so that the screen opens on it. Doubled
        // braces come out single: OpenRun(9, 2) patches {"challenge": 290001, "wins": 9, "losses":
        // 2}.
        sandbox.Patch(QD::SB::Make(R"({{"challenge": {0}, "wins": {1}, "losses": {2}}})", kClassic,
                                   wins, losses),
                      "", "challenge");
        Tap("LH_Main/bt_Challenge");
        // go_Detail belongs to the view of a run. The list of challenges shows without it, so this
        // wait fails for a run that the client treats as over and unrewarded.
        WaitFor("LH_Challenge/go_Detail");
    }

    /// Puts the first card on offer into the first open slot, and gives its id in the table.
    int EditDeck() {
        Tap("LoadingScreen/bt_Deck");
        Tap("LH_ChallengeDeckEdit/Grid/wg_Info");
        // Read while the card is still selected, before the tap on the slot places it. PlaysWith
        // compares the same refID.
        const int chosen = LH_ChallengeDeckEdit::Instance()->CurrentCard->LocalData->refID;
        RunFor(0.5);
        Capture("editing");
        Tap("LH_ChallengeDeckEdit/go_Here");
        return chosen;
    }

    // Compares ids of the card table, so it tells that a card of this kind is in the player's
    // command list, not which owned copy it is. Call it after WaitForPlay, when there is a battle
    // to ask.
    static bool PlaysWith(int card_id) {
        return std::ranges::any_of(BiBattleInfo::MyHQ()->GetCommandList(), [&](const auto& card) {
            return card->LocalData->refID == card_id;
        });
    }
};

// A search of 600,000 ms, ten minutes, is still going when a test has enrolled a rival or presses
// cancel.
class ChallengeAgainstAPlayer : public ChallengeJourney {
protected:
    ChallengeAgainstAPlayer() : ChallengeJourney("600000") {}
};

TEST_F(ChallengeJourney, IsEnteredPlayedWithTheEditedDeckAndRewarded) {
    EnterLobby();
    // Taken before Start spends the price. The check after the entry asks just for a smaller
    // balance, so it does not depend on what the entry costs.
    const uint64_t diamonds = NiStub_G2C::MyCash_RP.Value();
    Tap("LH_Main/bt_Challenge");
    WaitFor("LH_Challenge/lb_Title");
    Capture("1 list");
    Tap("LH_Challenge/lb_Title");
    Capture("2 entry");
    Tap("LH_ChallengeInfo/Reward");
    WaitFor("LH_ShopUnit");
    Capture("2 top reward");
    Press(engine::Key::Back);
    Tap("LH_ChallengeInfo/Start");
    WaitFor("LH_Challenge/Battle");
    Capture("3 running");
    EXPECT_LT(NiStub_G2C::MyCash_RP.Value(), diamonds);
    // Two losses leave the run one short of its end: the battle given up below is the third, which
    // makes Collect appear. Three wins earn a reward whose cards are opened in LH_ShopResult.
    sandbox.Patch(R"({"wins": 3, "losses": 2})", "", "challenge");

    Tap("LH_Challenge/Battle");
    const int chosen = EditDeck();
    Tap("LH_ChallengeDeckEdit/Ready");
    WaitForPlay();
    EXPECT_TRUE(PlaysWith(chosen));

    Press(engine::Key::Back);
    Tap("NL_YN/Yes");
    LeaveBy("DH_PVP/bt_Exit");
    WaitFor("LH_Challenge/Collect");
    Capture("5 finished");
    Tap("LH_Challenge/Collect");
    Tap("LH_ShopResult/bt_OpenAll");
    Tap("LH_ShopResult/bt_OK");
    WaitFor("LH_Challenge/lb_Title");
    Press(engine::Key::Back);
    PointOf("LH_Main/bt_Challenge");
}

TEST_F(ChallengeJourney, AsksAgainAfterARefusalAndFollowsTheEditorsMainDeck) {
    EnterLobby();
    OpenRun(0, 0);
    // Set for one request: the first Refresh meets the error and raises NL_Simple, and the second
    // asks anew.
    sandbox.FailNext("C_G_CHALLENGE_ENTER", ErrorNum::NOT_ENOUGH_ACTION);
    Tap("LH_Challenge/Refresh");
    Tap("NL_Simple/OK");
    Tap("LH_Challenge/Refresh");

    // The deck picked in the editor must be the one marked on the challenge's screen after the
    // return, though each screen has a Deck2 toggle of its own.
    Tap("LH_Challenge/EditDeck");
    Tap("LH_Deck/Deck2");
    Press(engine::Key::Back);
    PointOf("LH_Challenge/Battle");
    EXPECT_TRUE(WaitFor("LH_Challenge/Deck2").Get<NUToggle>()->LooksSelected());
    Press(engine::Key::Back);
    PointOf("LH_Main/bt_Challenge");
}

TEST_F(ChallengeJourney, TheTimeOutSendsTheDeckAsItStandsInTheOpenPanel) {
    EnterLobby();
    OpenRun(0, 0);
    Tap("LH_Challenge/Battle");
    const int chosen = EditDeck();
    // Ready is not pressed here. The panel has to close by itself when its countdown ends, within
    // 60 seconds, and the battle must still be fought with the card just placed.
    WaitUntilGone("LH_ChallengeDeckEdit", 60);
    WaitForPlay();
    EXPECT_TRUE(PlaysWith(chosen));
}

TEST_F(ChallengeJourney, TheDeckPanelForgetsTheLastBattlesLocksAndSelection) {
    EnterLobby();
    // One panel instance serves battle after battle, so the test fills it by hand twice: the first
    // filling leaves a lock and a selection, and the second must show neither.
    LH_ChallengeDeckEdit& panel = *LH_ChallengeDeckEdit::Instance();
    // sDeck[0] is the card's slot in the first deck, so this finds the card in slot 0. The account
    // must own one, as the result is used directly.
    const auto card = *std::ranges::find(NiStub_G2C::CardInven, 0,
                                         [](const auto& owned) { return owned->sDeck[0]; });
    PChallengeTeamInfo mine, theirs;
    mine.arrCardInfo.AddNew().lCardIdx = card->oiCardIdx;
    mine.arrViewSlot = {0};
    // More revealed cards than there are cells.
    theirs.arrCardInfo.AddNew().nRefID = card->nRefID;
    // Slot 0 is named six times while the message describes a single card.
    theirs.arrViewSlot.assign(6, 0);
    panel.SetDeckInfo(mine, theirs);
    // Besides showing the lock, this tap leaves a selected card for the second filling to forget.
    Tap("LH_ChallengeDeckEdit/Grid/wg_Info");
    EXPECT_TRUE(IsVisible("Slot/go_Ban"));
    panel.Hide();

    // Opens slot 0 in the inventory itself, before the panel reads it again. It is the slot that
    // Arrange must fill, hence the 0 expected of the chosen card below.
    card->sDeck[0] = NiStub_G2C::kNotInDeck;
    panel.SetDeckInfo({}, {});
    EXPECT_FALSE(panel.CurrentCard);
    Tap("LH_ChallengeDeckEdit/Grid/wg_Info#1");
    // Holds the owned card itself, so that the check after Arrange does not depend on what the
    // panel has selected by then.
    const auto chosen = panel.CurrentCard->NetData;
    RunFor(1);
    Tap("LH_ChallengeDeckEdit/Arrange");
    EXPECT_EQ(chosen->sDeck[0], 0);

    // With the deck full again, a refusal goes by itself: the countdown does not wait for it.
    const auto cells = WaitFor("LH_ChallengeDeckEdit/Grid").GetAllInChildren<IH_CardC>();
    // Cells without a card have no NetData and are passed over. The card must be outside the deck,
    // since Arrange is to look for a slot and find none.
    const auto spare = std::ranges::find_if(
        cells, [](const IH_CardC* cell) { return cell->NetData && !cell->IsInMainDeck(); });
    ASSERT_NE(spare, cells.end());
    Tap(*(*spare)->object().Find("wg_Info"));
    RunFor(1);
    Tap("LH_ChallengeDeckEdit/Arrange");
    WaitForText("There is no empty slot.");
    Capture("refusal");
    // The notice stands for its seconds and then fades. The extra half second is the margin, and
    // nobody taps OK.
    WaitUntilGone("NL_Simple", NL_Simple::kNoticeSeconds + NL_Simple::kFadeSeconds + 0.5);
}

TEST_F(ChallengeAgainstAPlayer, AConfirmedDeckIsNotSentAgainAtTheTimeOut) {
    EnterLobby();
    OpenRun(0, 0);
    Bot rival(sandbox, "rival");
    // The rival opens a run of the same challenge and registers for a match before the player taps
    // Battle, so that the search can pair the two.
    rival.Ask<G_C_CHALLENGE_PROC>(MESSAGE(C_G_CHALLENGE_PROC, m.nRefID = kClassic));
    rival.Ask<G_C_CHALLENGE_MATCH_REG>(C_G_CHALLENGE_MATCH_REG{});
    Tap("LH_Challenge/Battle");
    BattleLine line(rival.Next<G_C_CHALLENGE_CONNECT_START>());
    const int chosen = EditDeck();
    Tap("LH_ChallengeDeckEdit/Ready");
    // Runs one second past the countdown while the rival has still not answered. This is when a
    // client that ignored its earlier confirmation would send the deck again.
    RunFor(line.Next<PVP_C_CHALLENGE_SLOT_INFO>().sWaitTime + 1);
    Capture("waiting");

    line.Send(C_PVP_CHALLENGE_SLOT_READY{});
    line.Load();
    WaitForPlay();
    EXPECT_TRUE(PlaysWith(chosen));
    // The rival's own message is counted too, so a repeat by the player would make three.
    EXPECT_EQ(sandbox.Requests("C_PVP_CHALLENGE_SLOT_READY").size(), 2) << "one from each player";
}

TEST_F(ChallengeAgainstAPlayer, ASearchThatIsCancelledLeadsBackToTheRun) {
    EnterLobby();
    OpenRun(0, 0);
    Tap("LH_Challenge/Battle");
    WaitFor("LH_Matching");
    Tap("BT_Cancel");
    WaitUntilGone("LH_Matching");
    EXPECT_THAT(sandbox.Requests("C_G_CHALLENGE_MATCH_CANCEL"), testing::SizeIs(1));
    EXPECT_TRUE(CanTouch("LH_Challenge/Battle"));
}

TEST_F(ChallengeJourney, ShowsOnlyTheStepsThatExistAndPaysGoodsAndCards) {
    EnterLobby();
    OpenRun(9, 2);
    // At nine wins the next step is the one at twelve, which the push below then reaches.
    EXPECT_THAT(Texts("go_NextReward"), testing::Contains("At 12 wins"));
    // Still running, past the last step.
    sandbox.Push(MESSAGE(G_C_CHALLENGE_PROC, m.nRefID = kClassic, m.sWinCount = 12,
                         m.sProvideTime = -1, m.Dia->ulGoods = NiStub_G2C::MyCash_RP.Value()));
    WaitUntilGone("go_NextReward");
    EXPECT_TRUE(IsVisible("go_Reward"));
    Press(engine::Key::Back);
    // A run that has ended before its first step is over, and the list is offered again.
    sandbox.Patch(QD::SB::Make(R"({{"challenge": {0}, "wins": 1, "losses": 3}})", kClassic), "",
                  "challenge");
    Tap("LH_Main/bt_Challenge");
    WaitFor("LH_Challenge/lb_Title");
    EXPECT_FALSE(IsVisible("LH_Challenge/go_Detail"));
    Capture("ended_before_a_step");
    Press(engine::Key::Back);
    // More losses than there are marks.
    OpenRun(1, 2);
    // One win has earned nothing and the losses have ended the run, so Collect is offered with
    // neither a reward nor a next one beside it.
    sandbox.Push(MESSAGE(G_C_CHALLENGE_PROC, m.nRefID = kClassic, m.sWinCount = 1, m.sLossCount = 7,
                         m.sProvideTime = 0, m.Dia->ulGoods = NiStub_G2C::MyCash_RP.Value()));
    WaitFor("LH_Challenge/Collect");
    EXPECT_FALSE(IsVisible("go_Reward"));
    EXPECT_FALSE(IsVisible("go_NextReward"));
    Capture("no_step");
    Press(engine::Key::Back);

    // The back key closes a reward as its button does: the run is over and the list comes back.
    const auto collect = [&](int wins, bool by_back_key = false) {
        OpenRun(wins, 3);
        Tap("LH_Challenge/Collect");
        PointOf("LH_GetItem/OK");
        RunFor(2);
        if (!by_back_key) Capture("reward_at_" + std::to_string(wins));
        by_back_key ? Press(engine::Key::Back) : Tap("LH_GetItem/OK");
        WaitFor("LH_Challenge/lb_Title");
        if (by_back_key) Capture("closed_by_back_key");
        Press(engine::Key::Back);
    };
    const uint64_t diamonds = NiStub_G2C::MyCash_RP.Value();
    collect(6);
    // Six wins pay 20 diamonds. The balance is compared with the one before both runs, so the
    // second collection must bring it to 40 more, not 20.
    EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), diamonds + 20);
    collect(6, true);
    EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), diamonds + 40);

    const int before = CardCopies();
    collect(9);
    // Nine wins pay a card, seen as one more copy in the inventory.
    EXPECT_EQ(CardCopies(), before + 1);

    // Twelve wins end a run as well, here without a loss.
    OpenRun(12, 0);
    Tap("LH_Challenge/Collect");
    Tap("LH_ShopResult/bt_OpenAll");
    WaitFor("LH_ShopResult/bt_OK");
    // Input is blocked while the cards open, so the back key is pressed once the block is lifted.
    RunUntil("every card open", [] { return !MeGM::IsBlocked(); });
    Press(engine::Key::Back);
    WaitFor("LH_Challenge/lb_Title");
    Capture("cube_closed_by_back_key");
}

TEST_F(ChallengeJourney, ARewardOfAKindThatItCannotShowChangesAndShowsNothing) {
    EnterLobby();
    OpenRun(6, 3);
    const uint64_t gold = NiStub_G2C::MyGold_RP.Value(), diamonds = NiStub_G2C::MyCash_RP.Value();
    const int energy = NiStub_G2C::MyEnergy_RP.Value();
    // A reward that is accepted leads back to the list. Counting entry requests shows that none of
    // these replies set off a new one.
    const size_t entries = sandbox.Requests("C_G_CHALLENGE_ENTER").size();
    struct Case {
        int reward_type, goods_type;
    };
    // The last two cases name goods 14000, which is gold in the icon test below, under reward
    // types 0 and 7. A client that looked at the goods alone would add 7 to the gold.
    for (const Case& reward : {Case{3, 0}, Case{3, 14009}, Case{0, 14000}, Case{7, 14000}}) {
        SCOPED_TRACE(testing::Message() << reward.reward_type << " " << reward.goods_type);
        // Shown by hand, as if the reward had been asked for. The dispatched reply must take it
        // down even though it brings nothing to show, or the player would be stuck behind it.
        MeGM::ResponseWait()->Show();
        NiStub_G2C::Dispatch(
            "G_C_CHALLENGE_REWARD",
            ToJsonString(MESSAGE(G_C_CHALLENGE_REWARD, m.nRewardType = reward.reward_type,
                                 m.Goods->nGoodsType = reward.goods_type, m.Goods->ulGoods = 7,
                                 m.Goods->nAddGoods = 7)));
        RunFor(1);
        EXPECT_FALSE(MeGM::ResponseWait()->object().IsActive());
        EXPECT_FALSE(IsVisible("LH_GetItem"));
        EXPECT_TRUE(CanTouch("LH_Challenge/Collect"));
    }
    EXPECT_EQ(sandbox.Requests("C_G_CHALLENGE_ENTER").size(), entries);
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), gold);
    EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), diamonds);
    EXPECT_EQ(NiStub_G2C::MyEnergy_RP.Value(), energy);
}

TEST_F(ChallengeJourney, ATopRewardOfNoKnownKindOrAMissingCubeKeepsTheRowsIcon) {
    constexpr int kNoCube = 13999;
    // The lookup of the missing cube logs this error, which has to be allowed before the first
    // lookup, the one in the assertion below.
    AllowError("TryGetValue( nRefID, out refItem ) 13999");
    EnterLobby();
    ASSERT_FALSE(CSingleton<PVPServer::CTableItem_Item>::Instance().GetRefCard(kNoCube));
    // A reference into the table that the client itself reads, so each change shows the next time
    // the list opens. The last step is the top reward, whose icon stands in the row.
    auto& step =
        CSingleton<PVPServer::CTableChallenge>::Instance().Find(kClassic)->m_listProvideItem.back();
    const BattleServer::ChallengeRewardItem kept = step;
    // Opens the list from the home screen and gives the name of the icon's sprite. The caller goes
    // back before opening it again.
    const auto open_list = [&] {
        Tap("LH_Main/bt_Challenge");
        WaitFor("LH_Challenge/lb_Title");
        return WaitFor("sp_RewardIcon").Get<toolkit::Sprite>()->Name();
    };
    // Gold, whose icon is that of no other kind.
    step.m_RewardType = NetDefine::ITEM_BASE::GOODS;
    step.m_nProvideItem = 14000;
    const std::string gold = open_list();
    ASSERT_EQ(gold, QD::UI::CURRENCY_Gold);
    // The row's texts with gold as the reward are the measure for the missing cube, which must
    // leave them as they are.
    const std::vector<std::string> gold_row = Texts("IH_Challenge(Clone)");
    Press(engine::Key::Back);

    // A cube that the item table lacks: the row keeps its reward and counts no cards.
    step.m_RewardType = NetDefine::ITEM_BASE::ITEM;
    step.m_nProvideItem = kNoCube;
    EXPECT_EQ(open_list(), gold);
    EXPECT_EQ(Texts("IH_Challenge(Clone)"), gold_row);
    Press(engine::Key::Back);

    // Neither kind is known to the row: the icon stays that of gold, and the count is x0.
    for (const int kind : {0, 7}) {
        step.m_RewardType = NetDefine::ITEM_BASE{kind};
        EXPECT_EQ(open_list(), gold) << kind;
        EXPECT_THAT(Texts("IH_Challenge(Clone)"), testing::Contains("x0")) << kind;
        Capture("kind_" + std::to_string(kind));
        Press(engine::Key::Back);
    }
    // The table outlives the test, so the step goes back to what it was for those that follow.
    step = kept;
}

}  // namespace
