/*
 * Lets the player pick the main deck by tab or by dragging. Both ways end in OnCenter_Deck, the
 * one place here that stores the choice and sends it to the server; a tab merely starts the scroll
 * towards its deck.
 */
#include "lobby/deck/deck_carousel.h"

#include "connection/game_proxy.h"
#include "engine/templates/schema.h"
#include "list_items/cards/card_face.h"
#include "lobby/deck/deck_slots.h"
#include "lobby/home/home_screen.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"
#include "ui/widgets/toggles.h"

namespace {

constexpr int kTextDeckLocked = 180155;

}  // namespace

void DeckCarousel::Describe(engine::Schema<DeckCarousel>& schema) {
    FIELDS(sv_Deck, coc_Deck, deckList, deckTgs);
    HANDLERS(OnClick_Team1, OnClick_Team2, OnClick_Team3);
}
REGISTER_COMPONENT(DeckCarousel);

void DeckCarousel::OnCreate() {
    coc_Deck->on_center = [this](engine::Object& deck) { OnCenter_Deck(deck); };
}

void DeckCarousel::Refresh() {
    RefreshDeck();
    SetSVPosition(NiStub_G2C::UserInfo->sMainDeck);
}

void DeckCarousel::RefreshDeck() {
    // Inactive cells are included, so that slots hidden at the moment are filled too.
    for (int deck = 0; deck < core::Count(deckList); ++deck)
        ShowDeck(deck, deckList[deck]->GetAllInChildren<IH_CardDS>(engine::Include::Inactive));
}

void DeckCarousel::UnlockAll() {
    for (const auto& tab : deckTgs) tab->SetEnabled(true);
    sv_Deck->SetEnabled(true);
}

void DeckCarousel::SetSVPosition(int index) {
    // An index without a deck is logged and moves nothing.
    if (!core::HasIndex(deckList, index)) return core::LogWarning("There is no deck {}", index);
    sv_Deck->JumpTo(*deckList[index]);
    deckTgs.at(index)->ToggleLook();
}

void DeckCarousel::TurnToDeck(int index) {
    // A disabled tab marks a locked deck, until UnlockAll enables it.
    if (!deckTgs.at(index)->IsEnabled())
        return NL_Simple::ShowBriefText(kTextDeckLocked, NL_Simple::kNoticeSeconds);
    if (index != NiStub_G2C::UserInfo->sMainDeck) coc_Deck->CenterOn(*deckList.at(index));
}

void DeckCarousel::OnCenter_Deck(engine::Object& centeredObject) {
    const auto centered = std::ranges::find(deckList, engine::Ref<engine::Object>(centeredObject));
    const auto deck = static_cast<int16_t>(centered - deckList.begin());
    // Skips objects that are no deck, and the deck that is already the main one, so settling on it
    // again sends no request.
    if (centered == deckList.end() || deck == NiStub_G2C::UserInfo->sMainDeck) return;
    // Stored without waiting for a reply, and before the home screen is refreshed.
    NiStub_G2C::UserInfo->sMainDeck = deck;
    NiProxy_C2G::Request_C_G_CARD_MAIN_DECK_SAVE(deck);
    deckTgs.at(deck)->ToggleLook();
    LH_Main::Instance()->RefreshMainDeck();
}
