/*
 * Lets the player move cards in and out of the main deck's slots and choose which deck is the main
 * one. A move runs through a temporary DeckMoves view, which changes the cached cards and redraws
 * the slots, and then through FinishMove, which marks the decks as changed and updates the list,
 * the power and the selection. A change of main deck takes effect only when the carousel centres
 * on another page. The main deck's index selects the page, the toggle and the slots, so it has to
 * be valid, and InitDeck has to run, before the rest.
 */
#include "lobby/deck/deck_editor.h"

#include "connection/game_proxy.h"
#include "core/format.h"
#include "core/log.h"
#include "data/client/card_records.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/collection_cell.h"
#include "list_items/cards/deck_cell.h"
#include "list_items/cards/unowned_cell.h"
#include "lobby/campaign/stage_screen.h"
#include "lobby/deck/card_info_popup.h"
#include "lobby/deck/deck_moves.h"
#include "lobby/deck/deck_slots.h"
#include "lobby/home/home_screen.h"
#include "lobby/home/top_bar.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/pvp/pvp_hub.h"
#include "platform/analyzer.h"
#include "toolkit/toolkit.h"
#include "tutorial/tutorial_manager.h"
#include "ui/list_fill.h"
#include "ui/popups/simple_popup.h"
#include "ui/widgets/centered_grids.h"
#include "ui/widgets/toggles.h"

namespace {

using SlotState = IH_CardD::State;

constexpr int kTextDeckLocked = 180155;

int16_t MainDeck() { return NiStub_G2C::UserInfo->sMainDeck; }

// False for a null reference too, since casting a null pointer gives null, so callers may pass
// CurrentCard when nothing is selected.
bool IsSlot(const engine::Ref<IH_CardBase_Barrack>& cell) {
    return dynamic_cast<const IH_CardD*>(cell.get()) != nullptr;
}

}  // namespace

void LH_Deck::Describe(engine::Schema<LH_Deck>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(it_CardD, it_CardH, it_CardY, dlg_CardD, deckTgs, tg_Deck2, tg_Deck3, sv_Deck, coc_Deck,
           deckList, lb_CurrentDeckPower);
    FIELDS(gd_Have, gd_Yet, ta_Cards, sv_Cards, cardTgs, lb_CurrentSort, dg_Sort);
    HANDLERS(OnTap_Back, OnTap_Deck1, OnTap_Deck2, OnTap_Deck3, OnFinish_DeckChange);
    HANDLERS(OnTap_All, OnTap_Unit, OnTap_Skill, OnTap_Sort, OnTap_CloseSortDG, OnTap_GradeH,
             OnTap_GradeL, OnTap_EnhanceH, OnTap_EnhanceL);
}
REGISTER_COMPONENT(LH_Deck);

// None, SameSlotID and Success have no text and give an empty result, so a caller has to test it
// before showing anything.
std::optional<int> LH_Deck::RefusalText(EquipResult result, bool arranging) {
    switch (result) {
        case EquipResult::Locked: return 180093;
        case EquipResult::Full: return arranging ? 180157 : 180057;
        case EquipResult::InvalidSlotID: return 180058;
        case EquipResult::WrongCardInfo: return 180008;
        case EquipResult::OnlyOneBase: return 180061;
        case EquipResult::AlreadEquipped: return 180062;
        case EquipResult::Unknown: return 180060;
        default: return std::nullopt;
    }
}

void LH_Deck::InitDeck() {
    // The cells are built once and reused each time the window opens. A second pass would append
    // further rows to deckCards and more cells to the grids.
    if (!deckCards.empty()) return;
    coc_Deck->on_center = [this](engine::Object& grid) { OnCenter_Deck(grid); };
    InitCardList();
    for (const auto& grid : deckList) {
        Slots& slots = deckCards.emplace_back();
        for (int slot = 0; slot < kSlotCount; ++slot)
            slots.push_back(NUItemFactory::CreateItem(*it_CardD, grid->object(), true));
        // The grid is laid out once, after its ten cells have been added.
        grid->Reposition();
    }
}

void LH_Deck::Show(const Args& args) {
    // The index is repaired before anything below uses it, because deckList, deckTgs and deckCards
    // are all indexed by it. The repair changes the cache and sends nothing.
    if (!NiStub_G2C::IsDeckIndex(MainDeck())) {
        core::LogError("There is no deck {}; the first becomes the main deck", MainDeck());
        NiStub_G2C::UserInfo->sMainDeck = 0;
    }
    // RefreshDeck loops over deckCards, so without the cells made here it would draw nothing on
    // the first opening.
    InitDeck();
    IsDeckDirty = false;
    Refresh();
    RefreshDeck();
    RefreshDeckPower();
    RefreshLockedFunction();
    NIWindow::Show(args);
    CurrentCardTab = kNoTab;
    SetCurrentTab(kAllCards, true);
    SetSVPosition(MainDeck());
    coc_Deck->SetEnabled(true);
    NiProxy_C2G::Request_C_G_INVEN_CARD();

    constexpr auto kLesson = NetDefine::TUTORIAL_INDEX::UNIT_ENHANCE;
    const auto tutorial = TUTO::TManager::Instance();
    if (tutorial && !NiStub_G2C::TutorialList.empty() && !tutorial->IsCleared(kLesson))
        tutorial->RequestTutorial(kLesson);
    CiAnalyzer::Analyzer_Menu_EditDeck();
}

void LH_Deck::Hide(const Args& args) {
    if (dlg_CardD->IsOpen()) return dlg_CardD->Hide();
    if (CurrentCard) CurrentCard->SetSelect(false);
    // The request carries the whole card inventory, so one save covers all the moves since the
    // window opened. Show resets the flag.
    if (IsDeckDirty) NiProxy_C2G::Request_C_G_INVEN_CARD_SAVE(NiStub_G2C::CardInven);
    if (const auto stage = LH_StageInfo::IfActive()) stage->SetSVPosition(MainDeck());
    if (LH_PVP::IfActive()) GH_PVPMain::Instance()->SetSVPosition(MainDeck());
    coc_Deck->SetEnabled(false);
    NIWindow::Hide(args);
}

// The top bar is hidden as long as the card details are open.
void LH_Deck::Forward() { NP_Top::Instance()->object().SetActive(!dlg_CardD->IsOpen()); }

void LH_Deck::RefreshDeck() {
    for (int deck = 0; deck < core::Count(deckCards); ++deck) ShowDeck(deck, deckCards[deck]);
}

void LH_Deck::RefreshDeckPower() {
    lb_CurrentDeckPower->SetText(core::ToString(NiStub_G2C::GetDeckPower(MainDeck())));
}

void LH_Deck::RefreshLockedFunction() {
    tg_Deck2->SetEnabled(true);
    tg_Deck3->SetEnabled(true);
}

void LH_Deck::RefreshCard(const OwnedCard& netData) {
    if (!IsShown() || !netData) return;
    if (const auto cell = FindRow(haveList, netData)) cell->RefreshData();
    // A card keeps a separate slot number for each deck, so the same record can lie in several
    // decks, and each of them is searched.
    for (const Slots& slots : deckCards) {
        if (const auto slot = FindRow(slots, netData)) slot->RefreshData();
    }
    dlg_CardD->RefreshData();
    // The power adds up the levels of the deck's cards, so an enhanced one raises it.
    RefreshDeckPower();
}

// Selecting

void LH_Deck::SetCurrentCard(engine::Ref<IH_CardBase_Barrack> card) {
    if (card == CurrentCard) card = nullptr;
    // CurrentCard is already empty while the details are shown or hidden below, so code that runs
    // from there sees no selection.
    if (const auto previous = std::exchange(CurrentCard, nullptr)) {
        previous->SetSelect(false);
        // Open details follow the selection to the new card. They close when the selection is
        // cleared or the new cell holds no card.
        if (dlg_CardD->IsOpen() && card && card->NetData) {
            dlg_CardD->Show({card->NetData, true});
        } else if (dlg_CardD->IsOpen()) {
            dlg_CardD->Hide();
        }
    }
    if (card) {
        card->SetSelect(true);
        CurrentCard = card;
        ScrollToInvenCard(card);
    }
    RefreshDeckState();
}

// Marks the slots to suit the selection. With a list card selected that also lies in slot 3, slot
// 3 becomes Deactive and the others Active. With slot 3 itself selected, it is Deactive again but
// the others are None. Without a selected card, every slot is None; the test of `selected` keeps
// empty slots from matching a null record.
void LH_Deck::RefreshDeckState() {
    const OwnedCard selected = CurrentCard ? CurrentCard->NetData : nullptr;
    const SlotState others = selected && !IsSlot(CurrentCard) ? SlotState::Active : SlotState::None;
    for (const Slots& slots : deckCards) {
        for (const auto& slot : slots)
            slot->SetState(selected && slot->NetData == selected ? SlotState::Deactive : others);
    }
}

// Moving

DeckMoves<IH_CardD, IH_CardH> LH_Deck::Moves() const {
    // The view only refers to the two lists, so it is made anew for each call and follows a change
    // of main deck. `at` throws if the slots of that deck have not been built.
    return {deckCards.at(MainDeck()), haveList};
}

int LH_Deck::GetDeckIndex(engine::Ref<IH_CardD> slot) const { return Moves().IndexOf(slot); }

LH_Deck::EquipResult LH_Deck::MoveInvenToDeck(OwnedCard from, int toID) {
    return FinishMove(Moves().IntoSlot(from, toID));
}

LH_Deck::EquipResult LH_Deck::MoveInvenToDeck(OwnedCard from) {
    return FinishMove(Moves().IntoFirstEmptySlot(from));
}

LH_Deck::EquipResult LH_Deck::MoveDeckToDeck(OwnedCard from, int toID) {
    return FinishMove(Moves().ToOtherSlot(from, toID));
}

LH_Deck::EquipResult LH_Deck::MoveDeckToInven(OwnedCard from) {
    return FinishMove(Moves().OutOfDeck(from));
}

LH_Deck::EquipResult LH_Deck::FinishMove(EquipResult result) {
    // A refused move returns here, with the selection and the dirty flag as they were.
    if (result != EquipResult::Success) return result;
    IsDeckDirty = true;
    for (const auto& cell : haveList) cell->RefreshEquipInfo();
    // This also redraws the slot states, through RefreshDeckState.
    SetCurrentCard(nullptr);
    RefreshDeckPower();
    SortNow(SortOrder);
    return result;
}

// Choosing the main deck

void LH_Deck::SetSVPosition(int deck) {
    sv_Deck->JumpTo(deckList[deck]->object());
    deckTgs[deck]->Toggle();
}

void LH_Deck::OnTap_Deck2() { ChooseDeck(1, tg_Deck2.get()); }
void LH_Deck::OnTap_Deck3() { ChooseDeck(2, tg_Deck3.get()); }

// Only starts the scrolling. The main deck changes in OnCenter_Deck, once the page is centred, so
// a tap and a swipe share one path. Without a button, as for the first deck, no lock is checked.
void LH_Deck::ChooseDeck(int deck, const NUToggle* button) {
    if (button && !button->IsEnabled())
        return NL_Simple::ShowBriefText(kTextDeckLocked, NL_Simple::kNoticeSeconds);
    if (deck != MainDeck()) coc_Deck->CenterOn(deckList[deck]->object());
}

void LH_Deck::OnCenter_Deck(engine::Object& centeredObject) {
    const auto grid =
        std::ranges::find(deckList, engine::Ref<NUGrid>(centeredObject.Get<NUGrid>()));
    // The place of the grid in deckList is the deck's index, so the second grid gives 1. For an
    // object that is no deck page the value is meaningless, and the next line returns before it is
    // used.
    const auto deck = static_cast<int16_t>(grid - deckList.begin());
    // Centring on the deck that is already the main one stops here, so it sends no request.
    if (grid == deckList.end() || deck == MainDeck()) return;
    NiStub_G2C::UserInfo->sMainDeck = deck;
    NiProxy_C2G::Request_C_G_CARD_MAIN_DECK_SAVE(deck);
    // A selected slot belongs to the deck being left, and moves work only within the main deck. A
    // card selected in the list stays selected.
    if (IsSlot(CurrentCard)) SetCurrentCard(nullptr);
    for (const auto& cell : haveList) cell->RefreshEquipInfo();
    SortNow(SortOrder);
    RefreshDeckPower();
    // Needed for a list selection that was kept, since SetCurrentCard did not run for it.
    RefreshDeckState();
    deckTgs[deck]->Toggle();
    LH_Main::Instance()->RefreshMainDeck();
}

// Sets the toggle from the main deck once more, because OnCenter_Deck leaves the toggles alone
// when the carousel returns to the same deck.
void LH_Deck::OnFinish_DeckChange() { deckTgs[MainDeck()]->Toggle(); }
