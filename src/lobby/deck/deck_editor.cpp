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

void SetMainSlot(const OwnedCard& card, int slot) {
    card->sDeck[MainDeck()] = static_cast<int16_t>(slot);
}

bool IsQueen(const std::shared_ptr<DiCard>& card) {
    return card && card->type == CiContainerElement::Type::Queen;
}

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

std::optional<int> LH_Deck::RefusalText(EquipResult result) {
    switch (result) {
        case EquipResult::Locked: return 180093;
        case EquipResult::Full: return 180057;
        case EquipResult::InvalidSlotID: return 180058;
        case EquipResult::WrongCardInfo: return 180008;
        case EquipResult::OnlyOneBase: return 180061;
        case EquipResult::AlreadEquipped: return 180062;
        case EquipResult::Unknown: return 180060;
        default: return std::nullopt;
    }
}

void LH_Deck::InitDeck() {
    if (!deckCards.empty()) return;
    coc_Deck->on_center = [this](engine::Object& grid) { OnCenter_Deck(grid); };
    InitCardList();
    for (const auto& grid : deckList) {
        Slots& slots = deckCards.emplace_back();
        for (int slot = 0; slot < kSlotCount; ++slot)
            slots.push_back(NUItemFactory::CreateItem(*it_CardD, grid->object(), true));
        grid->Reposition();
    }
}

void LH_Deck::Show(const Args& args) {
    if (!NiStub_G2C::IsDeckIndex(MainDeck())) {
        core::LogError("There is no deck {}; the first becomes the main deck", MainDeck());
        NiStub_G2C::UserInfo->sMainDeck = 0;
    }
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
    if (IsDeckDirty) NiProxy_C2G::Request_C_G_INVEN_CARD_SAVE(NiStub_G2C::CardInven);
    if (const auto stage = LH_StageInfo::IfActive()) stage->SetSVPosition(MainDeck());
    if (LH_PVP::IfActive()) GH_PVPMain::Instance()->SetSVPosition(MainDeck());
    coc_Deck->SetEnabled(false);
    NIWindow::Hide(args);
}

void LH_Deck::Forward() { NP_Top::Instance()->object().SetActive(!dlg_CardD->IsOpen()); }

void LH_Deck::RefreshDeck() {
    for (int deck = 0; deck < core::Count(deckCards); ++deck) {
        const Slots& slots = deckCards[deck];
        for (const auto& slot : slots) slot->Clear();
        for (const OwnedCard& card : NiStub_G2C::CardInven) {
            const int slot = card->sDeck.Get(deck, NiStub_G2C::kNotInDeck);
            if (core::HasIndex(slots, slot)) {
                slots[slot]->SetData(card);
            } else if (slot >= 0) {
                core::LogError("Card {} lies in slot {}, which no deck has", card->nRefID, slot);
            }
        }
    }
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
    for (const Slots& slots : deckCards) {
        if (const auto slot = FindRow(slots, netData)) slot->RefreshData();
    }
    dlg_CardD->RefreshData();
}

// Selecting

void LH_Deck::SetCurrentCard(engine::Ref<IH_CardBase_Barrack> card) {
    if (card == CurrentCard) card = nullptr;
    if (const auto previous = std::exchange(CurrentCard, nullptr)) {
        previous->SetSelect(false);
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

void LH_Deck::RefreshDeckState() {
    const OwnedCard selected = CurrentCard ? CurrentCard->NetData : nullptr;
    const SlotState others = selected && !IsSlot(CurrentCard) ? SlotState::Active : SlotState::None;
    for (const Slots& slots : deckCards) {
        for (const auto& slot : slots)
            slot->SetState(selected && slot->NetData == selected ? SlotState::Deactive : others);
    }
}

// Moving

const LH_Deck::Slots& LH_Deck::MainSlots() const { return deckCards.at(MainDeck()); }

int LH_Deck::GetDeckIndex(engine::Ref<IH_CardD> slot) const {
    const Slots& slots = MainSlots();
    const auto found = std::ranges::find(slots, slot);
    const int index = found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
    core::LogDebug("GetDeckIndex : {}", index);
    return index;
}

bool LH_Deck::HasOtherQueen(const OwnedCard& card, int except_slot) const {
    const Slots& slots = MainSlots();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slot != except_slot && slots[slot]->NetData != card && IsQueen(slots[slot]->LocalData))
            return true;
    }
    return false;
}

void LH_Deck::PutIntoSlot(const OwnedCard& card, int slot) {
    IH_CardD& target = *MainSlots()[slot];
    const OwnedCard displaced = target.NetData;
    const auto vacated = FindRow(MainSlots(), card);
    if (displaced) SetMainSlot(displaced, vacated ? GetDeckIndex(vacated) : NiStub_G2C::kNotInDeck);
    if (vacated) vacated->SetData(displaced);
    SetMainSlot(card, slot);
    target.SetData(card);
}

LH_Deck::EquipResult LH_Deck::FinishMove() {
    IsDeckDirty = true;
    for (const auto& cell : haveList) cell->RefreshEquipInfo();
    SetCurrentCard(nullptr);
    RefreshDeckPower();
    SortNow(SortOrder);
    return EquipResult::Success;
}

LH_Deck::EquipResult LH_Deck::MoveInvenToDeck(OwnedCard from, int toID) {
    if (!from || !core::HasIndex(MainSlots(), toID)) return EquipResult::InvalidSlotID;
    const auto source = FindRow(haveList, from);
    if (!source) return EquipResult::WrongCardInfo;
    if (IsQueen(source->LocalData) && HasOtherQueen(from, toID)) return EquipResult::OnlyOneBase;
    const IH_CardD& target = *MainSlots()[toID];
    if (target.SlotState == SlotState::Active) {
        if (target.NetData && !FindRow(haveList, target.NetData)) return EquipResult::WrongCardInfo;
        PutIntoSlot(from, toID);
    }
    return FinishMove();
}

LH_Deck::EquipResult LH_Deck::MoveInvenToDeck(OwnedCard from) {
    if (!from) return EquipResult::WrongCardInfo;
    if (FindRow(MainSlots(), from)) return EquipResult::AlreadEquipped;
    const auto source = FindRow(haveList, from);
    if (!source) return EquipResult::WrongCardInfo;
    if (IsQueen(source->LocalData) && HasOtherQueen(from, NiStub_G2C::kNotInDeck))
        return EquipResult::OnlyOneBase;
    const auto empty = FindRow(MainSlots(), nullptr);
    return empty ? MoveInvenToDeck(from, GetDeckIndex(empty)) : EquipResult::Full;
}

LH_Deck::EquipResult LH_Deck::MoveDeckToDeck(OwnedCard from, int toID) {
    const Slots& slots = MainSlots();
    if (!from || !core::HasIndex(slots, toID) || !FindRow(slots, from) ||
        slots[toID]->NetData == from || slots[toID]->SlotState != SlotState::Active) {
        return EquipResult::InvalidSlotID;
    }
    PutIntoSlot(from, toID);
    return FinishMove();
}

LH_Deck::EquipResult LH_Deck::MoveDeckToInven(OwnedCard from) {
    const auto slot = from ? FindRow(MainSlots(), from) : nullptr;
    if (!slot || !FindRow(haveList, from)) return EquipResult::WrongCardInfo;
    SetMainSlot(from, NiStub_G2C::kNotInDeck);
    slot->Clear();
    return FinishMove();
}

// Choosing the main deck

void LH_Deck::SetSVPosition(int deck) {
    sv_Deck->JumpTo(deckList[deck]->object());
    deckTgs[deck]->Toggle();
}

void LH_Deck::OnTap_Deck2() { ChooseDeck(1, tg_Deck2.get()); }
void LH_Deck::OnTap_Deck3() { ChooseDeck(2, tg_Deck3.get()); }

void LH_Deck::ChooseDeck(int deck, const NUToggle* button) {
    if (button && !button->IsEnabled()) return NL_Simple::ShowText(kTextDeckLocked);
    if (deck != MainDeck()) coc_Deck->CenterOn(deckList[deck]->object());
}

void LH_Deck::OnCenter_Deck(engine::Object& centeredObject) {
    const auto grid =
        std::ranges::find(deckList, engine::Ref<NUGrid>(centeredObject.Get<NUGrid>()));
    const auto deck = static_cast<int16_t>(grid - deckList.begin());
    if (grid == deckList.end() || deck == MainDeck()) return;
    NiStub_G2C::UserInfo->sMainDeck = deck;
    NiProxy_C2G::Request_C_G_CARD_MAIN_DECK_SAVE(deck);
    if (IsSlot(CurrentCard)) SetCurrentCard(nullptr);
    for (const auto& cell : haveList) cell->RefreshEquipInfo();
    SortNow(SortOrder);
    RefreshDeckPower();
    RefreshDeckState();
    deckTgs[deck]->Toggle();
    LH_Main::Instance()->RefreshMainDeck();
}

void LH_Deck::OnFinish_DeckChange() { deckTgs[MainDeck()]->Toggle(); }
