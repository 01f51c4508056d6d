// The deck editor: a carousel of the three decks above the list of cards. Edits change the player
// cache at once. The choice of main deck is sent at once too, and the slots when the editor closes.
#pragma once

#include "list_items/cards/card_cell_base.h"
#include "ui/window.h"

template <typename Slot, typename Cell>
class DeckMoves;
class IH_CardD;
class IH_CardH;
class IH_CardY;
class LH_DlgCardD;
class NUGrid;
class NUToggle;
namespace toolkit {
class CenterOnChild;
class Grid;
class ScrollView;
class Table;
}  // namespace toolkit

namespace QD {
enum class SortMethod {
    Grade_Descending = 0,
    Grade_Ascending = 1,
    Enhance_Descending = 10,
    Enhance_Ascending = 11,
};
}

class LH_Deck : public Window<LH_Deck> {
public:
    enum class EquipResult {
        None,
        Locked,
        Full,
        InvalidSlotID,
        WrongCardInfo,
        SameSlotID,
        OnlyOneBase,  ///< A deck has one Queen at most.
        AlreadEquipped,
        Success = 99,
        Unknown = 100,
    };
    static constexpr int kSlotCount = 10;

    /// The id of the text that explains a refused move. Arranging is the move into any empty slot.
    static std::optional<int> RefusalText(EquipResult result, bool arranging = false);

    void Show(const Args& args = {}) override;
    /// While the card details are open, it closes only those.
    void Hide(const Args& args = {}) override;
    void Forward() override;

    /// Selecting the selected cell again clears the selection.
    void SetCurrentCard(engine::Ref<IH_CardBase_Barrack> card);
    void RefreshDeckState();
    void RefreshDeckPower();
    /// Redraws every cell that holds this very record, and the details.
    void RefreshCard(const OwnedCard& netData);

    // Moves within the main deck. One onto a slot that is no drop target changes nothing, and
    // still succeeds.
    EquipResult MoveInvenToDeck(OwnedCard from, int toID);
    /// Into the first empty slot.
    EquipResult MoveInvenToDeck(OwnedCard from);
    EquipResult MoveDeckToDeck(OwnedCard from, int toID);
    EquipResult MoveDeckToInven(OwnedCard from);
    /// -1 for a slot of another deck.
    int GetDeckIndex(engine::Ref<IH_CardD> slot) const;

    // The list of cards, in card_list.cpp
    void Refresh();
    void SetCurrentTab(int tab, bool refreshToggles = false);
    void SortNow(QD::SortMethod method);
    void ScrollToInvenCard(engine::Ref<IH_CardBase_Barrack> card);

    static void Describe(engine::Schema<LH_Deck>& schema);

    /// A cell of the list or a slot.
    engine::Ref<IH_CardBase_Barrack> CurrentCard;
    bool IsDeckDirty = false;
    engine::Ref<LH_DlgCardD> dlg_CardD;
    std::vector<engine::Ref<IH_CardH>> haveList;

private:
    using Slots = std::vector<engine::Ref<IH_CardD>>;
    enum Tab { kNoTab = -1, kAllCards, kUnitCards, kSkillCards };

    void InitDeck();
    void RefreshDeck();
    void RefreshLockedFunction();
    void SetSVPosition(int deck);
    DeckMoves<IH_CardD, IH_CardH> Moves() const;
    EquipResult FinishMove(EquipResult result);
    void ChooseDeck(int deck, const NUToggle* button = nullptr);
    void OnCenter_Deck(engine::Object& centeredObject);
    void OnFinish_DeckChange();
    void OnTap_Deck1() { ChooseDeck(0); }
    void OnTap_Deck2();
    void OnTap_Deck3();
    void OnTap_Back() { Hide(); }

    void LayOutCards();
    void ChooseOrder(QD::SortMethod method, int text_id);
    int func_CardSorting(engine::Object& lhs, engine::Object& rhs) const;
    int func_YetCardSorting(engine::Object& lhs, engine::Object& rhs) const;
    /// What the two comparisons compare, made once for each cell of a layout.
    std::vector<int> CardKey(engine::Object& cell) const;
    std::vector<int> YetCardKey(engine::Object& cell) const;
    void InitCardList();
    void OnTap_All() { SetCurrentTab(kAllCards); }
    void OnTap_Unit() { SetCurrentTab(kUnitCards); }
    void OnTap_Skill() { SetCurrentTab(kSkillCards); }
    void OnTap_Sort() { dg_Sort->SetActive(!dg_Sort->IsActive()); }
    void OnTap_CloseSortDG() { dg_Sort->SetActive(false); }
    void OnTap_GradeH();
    void OnTap_GradeL();
    void OnTap_EnhanceH();
    void OnTap_EnhanceL();

    engine::Ref<IH_CardD> it_CardD;
    engine::Ref<IH_CardH> it_CardH;
    engine::Ref<IH_CardY> it_CardY;

    std::vector<engine::Ref<NUToggle>> deckTgs;
    engine::Ref<NUToggle> tg_Deck2, tg_Deck3;
    engine::Ref<toolkit::ScrollView> sv_Deck;
    engine::Ref<toolkit::CenterOnChild> coc_Deck;
    std::vector<engine::Ref<NUGrid>> deckList;
    /// By deck, then by slot.
    std::vector<Slots> deckCards;
    engine::Ref<toolkit::Label> lb_CurrentDeckPower;

    std::vector<engine::Ref<IH_CardY>> yetList;
    engine::Ref<toolkit::Grid> gd_Have, gd_Yet;
    engine::Ref<toolkit::Table> ta_Cards;
    engine::Ref<toolkit::ScrollView> sv_Cards;
    std::vector<engine::Ref<NUToggle>> cardTgs;
    engine::Ref<toolkit::Label> lb_CurrentSort;
    engine::Ref<engine::Object> dg_Sort;
    int CurrentCardTab = kNoTab;
    QD::SortMethod SortOrder = QD::SortMethod::Grade_Descending;
};
