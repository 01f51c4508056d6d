// Editing decks, enhancing cards and using items.
#include "app/scenes/lobby_scene.h"
#include "data/client/card_records.h"
#include "data/client/text_container.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/collection_cell.h"
#include "list_items/cards/deck_cell.h"
#include "list_items/cards/wheel_card.h"
#include "lobby/deck/card_info_popup.h"
#include "lobby/deck/count_dialog.h"
#include "lobby/deck/deck_editor.h"
#include "lobby/deck/where_to_obtain.h"
#include "lobby/home/main_panel.h"
#include "net/protocol/game_messages.h"
#include "tests/journeys/battle_steps.h"
#include "ui/popups/simple_popup.h"

namespace {

using namespace Protocol::CGamePacket;

bool IsQueen(const OwnedCard& card) {
    return CardRecordOf(card)->type == CiContainerElement::Type::Queen;
}

// The tests lean on what the veteran player owns: spare units, a spare queen, cards with copies
// left to spend, and items to use and to sell. An OwnedCard is a handle to the player's record, so
// one kept across taps shows the changes those taps make.
class DeckJourney : public BattleJourney {
protected:
    DeckJourney() : BattleJourney({.preset = "veteran"}) {}

    void OpenEditor() {
        EnterLobby();
        Tap("LH_Main/bt_Deck");
        WaitFor("LH_Deck/Carousel");
    }

    // The child's index is the slot number that a card keeps in sDeck[0] while it is in the first
    // deck; -1 there means that it is not in it.
    static engine::Object& Slot(int slot) {
        return *LH_Deck::Instance()->object().Find("Slots1")->Child(slot);
    }

    /// Scrolls to the first card of the list that `wanted` accepts, and taps it.
    IH_CardH& Select(const std::function<bool(const IH_CardH&)>& wanted) {
        LH_Deck& editor = *LH_Deck::Instance();
        // At least one cell must match, since the result is dereferenced as it comes.
        const auto cell =
            *std::ranges::find_if(editor.haveList, [&](auto& c) { return wanted(*c); });
        // The tap lands where the cell is on the screen, so the scrolling gets a second to settle
        // first. The wait after the tap lets the selection show before a test goes on.
        editor.ScrollToInvenCard(cell);
        RunFor(1);
        Tap(cell->object());
        RunFor(0.5);
        return *cell;
    }

    // Waiting until the notice is gone keeps the next tap from landing on it.
    void DismissNotice(int text_id) {
        WaitForText(CiTextContainer::Get(text_id));
        Press(engine::Key::Back);
        WaitUntilGone("NL_Simple");
    }
};

TEST_F(DeckJourney, AnEditedDeckIsOnTheHomeWheelAndGoesIntoTheNextBattle) {
    OpenEditor();
    const OwnedCard added =
        Select([](auto& cell) { return !IsQueen(cell.NetData) && !cell.IsInMainDeck(); }).NetData;
    // The id links the three views of the card: the inventory record here, the wheel's card below
    // and the battle command at the end.
    const int ref_id = added->nRefID;
    Tap(Slot(0));
    Tap("LH_Deck/Header/Close");
    WaitUntilGone("LH_Deck");
    RunUntil("the card on the wheel", [&] {
        return std::ranges::any_of(engine::World::FindAll<IH_CardM>(), [&](const IH_CardM* card) {
            return card->NetData && card->NetData->nRefID == ref_id;
        });
    });

    Tap("LH_Main/bt_PVP");
    Tap("Practice");
    Tap("NL_YN/Yes");
    WaitForPlay();
    const auto& cards = BiBattleInfo::MyHQ()->GetCommandList();
    // Slot 0 of the editor must become slot 0 in battle. The command is found by its SlotID, so
    // its position in the list does not matter.
    const auto first = std::ranges::find(cards, 0, &BiCommand::SlotID);
    ASSERT_NE(first, cards.end());
    EXPECT_EQ((*first)->LocalData->refID, ref_id);
}

TEST_F(DeckJourney, ATapMeantForANoticeAsItClosesDoesNotFallThroughToTheTabsBelow) {
    OpenEditor();
    IH_CardH& cell =
        Select([](auto& cell) { return !IsQueen(cell.NetData) && !cell.IsInMainDeck(); });
    Tap(*cell.object().Find("Arrange"));
    WaitForText(CiTextContainer::Get(180157));
    Capture("no-empty-slot");
    // The player reads it, and reaches for its button as its time runs out.
    const engine::Vec2 ok = PointOf("NL_Simple/OK");
    // Just past the notice's time, while it is still closing. The button's position was taken
    // earlier, when it was fully open.
    RunFor(NL_Simple::kNoticeSeconds + 0.15);
    Capture("no-empty-slot-closing");
    TapAt(ok);
    EXPECT_FALSE(IsVisible("NL_Simple"));
    // The tap must be swallowed: the tab in force stays selected, and the card chosen before the
    // notice is still the current one.
    EXPECT_TRUE(IsVisible("LH_Deck/Kinds/All/Selected"));
    EXPECT_EQ(LH_Deck::Instance()->CurrentCard.get(), &cell);

    const OwnedCard card = cell.NetData;
    // The selection has to be usable too: tapping a slot still puts the card there.
    Tap(Slot(0));
    EXPECT_EQ(card->sDeck[0], 0);
}

TEST_F(DeckJourney, AQueenReplacesOnlyTheQueenAndTheDeckIsSavedOnClosing) {
    OpenEditor();
    Capture("editor");
    const OwnedCard old_queen = *std::ranges::find_if(
        NiStub_G2C::CardInven, [](auto& card) { return IsQueen(card) && card->sDeck[0] >= 0; });
    // Read before the swap, because the old queen's record turns to -1 once she is replaced.
    const int slot = old_queen->sDeck[0];
    const OwnedCard new_queen =
        Select([](auto& cell) { return IsQueen(cell.NetData) && !cell.IsInMainDeck(); }).NetData;
    Capture("selected");
    // A slot that is not the queen's: the next one, or slot 0 when she stands in the last. Putting
    // the new queen there must be refused with a notice, and the selection must survive it for the
    // following tap.
    Tap(Slot((slot + 1) % LH_Deck::kSlotCount));
    DismissNotice(180061);
    Tap(Slot(slot));
    EXPECT_EQ(new_queen->sDeck[0], slot);
    EXPECT_EQ(old_queen->sDeck[0], -1);
    Tap(Slot(7));
    Capture("slot selected");

    Tap("LH_Deck/Deck2");
    RunFor(1);
    Tap("LH_Deck/Sort");
    Capture("second deck");
    Tap("LH_Deck/dg_Sort");
    Tap("LH_Deck/Header/Close");
    WaitUntilGone("LH_Deck");
    // One request for the whole visit, although a queen was swapped and the second deck chosen.
    EXPECT_EQ(sandbox.Received<C_G_INVEN_CARD_SAVE>().size(), 1u);

    // A new session shows what was really stored. Deck numbers count from 0, so the second deck is
    // 1, and the queen is looked up again by her id, not read through the handle from the old
    // session.
    Quit();
    EnterLobby();
    EXPECT_EQ(NiStub_G2C::UserInfo->sMainDeck, 1);
    EXPECT_EQ(NiStub_G2C::GetInvenCard(new_queen->oiCardIdx)->sDeck[0], slot);
}

TEST_F(DeckJourney, EnhancingSpendsCopiesAndGoldButARefusalShowsNoSuccess) {
    OpenEditor();
    const OwnedCard card =
        Select([](auto& cell) { return !IsQueen(cell.NetData) && cell.IsInMainDeck(); }).NetData;
    // A copy by value: the handle would follow the enhancement and leave nothing to compare with.
    const CInvenCardInfo before = *card;
    const std::vector<std::string> power = Texts("LH_Deck/lb_CurrentDeckPower");
    const uint64_t gold = NiStub_G2C::MyGold_RP.Value();
    Tap("gd_Have/Details");
    RunFor(0.5);
    Capture("details");
    for (const bool front : {true, false}) {
        Tap("LH_DlgCardD/Flip");
        EXPECT_EQ(LH_Deck::Instance()->dlg_CardD->IsFrontSide, front);
    }

    // Only the next such request fails, so the same button succeeds when it is tapped again below.
    sandbox.FailNext("C_G_ENHANCE_START", Protocol::ErrorNum::INVALID_ENHANCE_INFO);
    Tap("LH_DlgCardD/Enhance");
    WaitFor("NL_Simple");
    EXPECT_FALSE(IsVisible("LH_EnhanceResult"));
    Press(engine::Key::Back);

    Tap("LH_DlgCardD/Enhance");
    WaitFor("LH_EnhanceResult/OK");
    Capture("enhanced");
    Tap("LH_EnhanceResult/Card");
    Capture("enhanced-back");
    Tap("LH_EnhanceResult/OK");
    // The power has to change because the card was picked from the main deck; a spare one would
    // leave it as it was.
    EXPECT_THAT(Texts("LH_Deck/lb_CurrentDeckPower"),
                testing::Not(testing::ElementsAreArray(power)));
    EXPECT_EQ(card->bEnhance, before.bEnhance + 1);
    EXPECT_LT(card->sCount, before.sCount);
    EXPECT_LT(NiStub_G2C::MyGold_RP.Value(), gold);

    LH_DlgBreak::Instance()->Show({LH_DlgBreak::CARD_BREAK, card});
    Tap("LH_DlgBreak/sl_Count");
    Capture("decomposing");
    // The tap on the slider sets the count, so it is read from the dialog. The remainder is worked
    // out before OK changes sCount: 20 copies with a count of 8 must leave 12.
    const int left = card->sCount - LH_DlgBreak::Instance()->Count;
    Tap("LH_DlgBreak/OK");
    Tap("LH_GetItem/OK");
    EXPECT_EQ(card->sCount, left);

    // The level is written into the client's record alone, and RefreshCard makes the open details
    // take it up. At this level the button must answer with a notice.
    card->bEnhance = 10;
    LH_Deck::Instance()->RefreshCard(card);
    Tap("LH_DlgCardD/Enhance");
    DismissNotice(180180);

    // A link that breaks before the answer ends the wait as a refusal does.
    card->bEnhance = before.bEnhance;
    LH_Deck::Instance()->RefreshCard(card);
    sandbox.FailNext("C_G_ENHANCE_START", "cut");
    Tap("LH_DlgCardD/Enhance");
    WaitFor("NL_Simple");
    EXPECT_FALSE(IsVisible("LH_EnhanceResult"));
    Capture("enhancement-lost");
    // The first Back closes the notice and the second the details, which leaves the editor open.
    Press(engine::Key::Back);
    Press(engine::Key::Back);
    EXPECT_TRUE(IsVisible("LH_Deck"));
    Capture("power");
    EXPECT_THAT(Texts("LH_Deck/lb_CurrentDeckPower"),
                testing::ElementsAre(
                    core::ToString(NiStub_G2C::GetDeckPower(NiStub_G2C::UserInfo->sMainDeck))));
    Press(engine::Key::Back);
    WaitUntilGone("LH_Deck");
}

TEST_F(DeckJourney, LeavingTheDetailsForTheShopClosesAndSavesTheEditor) {
    OpenEditor();
    const auto is_spare = [](auto& cell) { return !IsQueen(cell.NetData) && !cell.IsInMainDeck(); };
    // The first spare card goes into the deck, so that there is a change to save. The second is
    // only selected, to have its details opened.
    Select(is_spare);
    Tap(Slot(7));
    Select(is_spare);
    Tap("gd_Have/Details");
    Tap("LH_DlgCardD/bt_Money");
    WaitFor("LH_Shop");
    EXPECT_FALSE(LH_Deck::Instance()->IsShown());
    EXPECT_EQ(sandbox.Received<C_G_INVEN_CARD_SAVE>().size(), 1u);
}

TEST_F(DeckJourney, ItemsAreUsedAndSold) {
    EnterLobby();
    Tap("LH_Main/Warehouse");
    for (const int action : {200040, 200039}) {
        const std::string caption = CiTextContainer::Get(action);
        // The button's caption follows the selected item, so cells are tapped in turn from the
        // first until the caption is the wanted one. No cell is tapped if it already is.
        for (int cell = 0; Texts("LH_Warehouse/Action") != std::vector{caption}; ++cell)
            Tap(fmt::format("LH_Warehouse/Grid/GradeFrame#{}", cell));
        Capture(caption);
        Tap("LH_Warehouse/Action");
        Tap("NL_YN/Yes");
        Tap("LH_GetItem/OK");
    }
    EXPECT_EQ(sandbox.Received<C_G_ARMORY_USE>().size(), 1u);
    EXPECT_EQ(sandbox.Received<C_G_ARMORY_SELL>().size(), 1u);
}

TEST_F(DeckJourney, TheOlderHomePanelShowsThePlayerAndLeadsToTheEditor) {
    EnterLobby();
    const auto panel = NP_Main::Instance();
    panel->Show();
    panel->Refresh();
    panel->RefreshLevel(NiStub_G2C::MyLevel_RP.Value());
    RunFor(1);
    Capture("older-home");
    EXPECT_THAT(Texts("NP_Main/Profile"), testing::Contains(NiStub_G2C::MyNick));

    Tap("NP_Main/Deck");
    WaitFor("LH_Deck");
    // The home screen's slots hide while the editor is open and must return when it closes, also
    // when it was opened from this panel.
    EXPECT_FALSE(SH_Main::Instance()->tr_SlotHD->IsActive());
    Press(engine::Key::Back);
    WaitUntilGone("LH_Deck");
    EXPECT_TRUE(SH_Main::Instance()->tr_SlotHD->IsActive());
}

TEST_F(DeckJourney, TheCollectionIsSortedAndFilteredWithTheDecksCardsLast) {
    EnterLobby();
    // Levels that do not follow the grades.
    for (const OwnedCard& card : NiStub_G2C::CardInven) card->bEnhance = card->nRefID % 7;
    // The editor opens after the levels are set, so its first list is built from them. Card 110012
    // gets level 0 and card 110016 level 4.
    Tap("LH_Main/bt_Deck");
    const auto list = [&](int (*rank)(const IH_CardH&)) {
        std::vector<const engine::Object*> cells;
        for (const engine::Object* cell : WaitFor("gd_Have").Children())
            if (cell->IsActive()) cells.push_back(cell);
        // Reading order: y grows upwards, so it is negated to put the top row first, then x runs
        // from left to right. Cells at (0, 0), (0, -120) and (100, 0) come out as first, third and
        // second.
        std::ranges::sort(cells, {}, [](const engine::Object* cell) {
            return std::pair(-cell->LocalPosition().y, cell->LocalPosition().x);
        });
        // Pairs compare the flag first, and false sorts before true, so a sorted list has the
        // spare cards by rank and then the deck's cards by rank. (0, 1), (0, 3), (1, 0) is sorted,
        // though the last rank is the lowest.
        std::vector<std::pair<bool, int>> ranks;
        for (const engine::Object* cell : cells)
            ranks.emplace_back(cell->Get<IH_CardH>()->IsInMainDeck(), rank(*cell->Get<IH_CardH>()));
        return ranks;
    };

    // Ranks must rise along the list, so orders that start from the highest value negate it. Equal
    // ranks may stand in any order.
    const std::pair<const char*, int (*)(const IH_CardH&)> orders[] = {
        {"Commonest first", [](auto& cell) -> int { return cell.LocalData->grade; }},
        {"Highest level first", [](auto& cell) -> int { return -cell.NetData->bEnhance; }},
        {"Lowest level first", [](auto& cell) -> int { return cell.NetData->bEnhance; }},
        {"Rarest first", [](auto& cell) -> int { return -cell.LocalData->grade; }},
    };
    for (const auto& [caption, rank] : orders) {
        // The list must not be in the new order yet, or the check after the tap would prove
        // nothing. That makes the sequence of the table matter.
        EXPECT_FALSE(std::ranges::is_sorted(list(rank))) << caption;
        Tap("LH_Deck/Sort");
        TapText(caption);
        EXPECT_TRUE(std::ranges::is_sorted(list(rank))) << caption;
        EXPECT_THAT(Texts("LH_Deck/Sort"), testing::ElementsAre(caption));
    }

    const auto is_skill = [](const IH_CardH& cell) -> int {
        return cell.LocalData->type == CiContainerElement::Type::Skill;
    };
    size_t listed = 0;
    for (const bool skills : {true, false}) {
        Tap(skills ? "Kinds/Skills" : "Kinds/Units");
        EXPECT_THAT(list(is_skill), testing::Each(testing::Pair(testing::_, skills)));
        listed += list(is_skill).size();
    }
    // Each also passes on an empty list, so the total shows that the two filters together list as
    // many cards as the player owns.
    EXPECT_EQ(listed, NiStub_G2C::CardInven.size());

    // A unit whose ability makes its role: its word must not be the one that names skill cards.
    constexpr int kFrostWalker = 110016;
    // The units' filter, tapped last, is still on, so this card's cell is among those listed.
    Select([](auto& cell) { return cell.LocalData->refID == kFrostWalker; });
    Tap("gd_Have/Details");
    RunFor(0.5);
    Capture("unit_role");
}

// Starts without the veteran preset, and needs a player who still lacks some card. Each trip
// begins at the home screen, and ExpectArrivalAt goes back there for the next.
class MissingCard : public Journey {
protected:
    /// From the home screen.
    void AskWhere() {
        Tap("LH_Main/bt_Deck");
        Tap("gd_Yet/GradeFrame");
        WaitFor("LH_DlgWhere/Way");
    }

    void ExpectArrivalAt(const char* place) {
        WaitFor(place);
        EXPECT_FALSE(IsVisible("LH_DlgWhere") || IsVisible("LH_Deck")) << place;
        RunUntil("the home screen", [&] {
            // Back is pressed only while something keeps the deck button from being touched, so
            // however many screens lie on top, none is pressed once home is reached.
            if (!CanTouch("LH_Main/bt_Deck")) Press(engine::Key::Back);
            return CanTouch("LH_Main/bt_Deck");
        });
    }
};

TEST_F(MissingCard, LeadsToEachPlaceThatIsOpen) {
    EnterLobby();
    AskWhere();
    Capture("where");
    Tap("Way#0");
    WaitForText("That stage is not open yet.");
    Tap("NL_Simple/OK");
    // The refusal left the list of places open, so the next way is tapped without asking again.
    Tap("Way#1");
    ExpectArrivalAt("LH_Shop/CubeOffer");
    AskWhere();
    Tap("Way#2");
    ExpectArrivalAt("LH_Shop/LabTab");

    // No card of the sample tables names these places.
    using enum LH_DlgWhere::WhereType;
    // A reference into the record itself, so the changed places show when the same card is asked
    // about again in the loop.
    DiCard& card = *LH_DlgWhere::Instance()->SelectedCard;
    card.whereTypes = {int(PVE), int(StarCollect), int(PVP)};
    card.whereValues = {250101, 210001, 0};
    // Types and values pair up by index, and the screens follow the same order: Way#0 leads to
    // LH_StageInfo, Way#1 to LH_DlgStar and Way#2 to LH_PVP.
    for (int way = 0; const char* place : {"LH_StageInfo", "LH_DlgStar", "LH_PVP"}) {
        AskWhere();
        Tap(fmt::format("Way#{}", way++));
        ExpectArrivalAt(place);
    }
}

}  // namespace
