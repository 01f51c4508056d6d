// The player's three decks side by side, under their tabs. The one in the middle is the main deck.
#pragma once

#include "engine/engine.h"

class NUToggle;
namespace toolkit {
class CenterOnChild;
class ScrollView;
}  // namespace toolkit

class DeckCarousel : public engine::Component {
public:
    /// Redraws the decks and shows the main one.
    void Refresh();
    void RefreshDeck();
    /// Lets the player turn to every deck, by its tab or by dragging.
    void UnlockAll();
    /// Centres that deck at once, without telling the server.
    void SetSVPosition(int index);

    static void Describe(engine::Schema<DeckCarousel>& schema);

private:
    void OnCreate() override;
    void TurnToDeck(int index);
    void OnCenter_Deck(engine::Object& centeredObject);
    void OnClick_Team1() { TurnToDeck(0); }
    void OnClick_Team2() { TurnToDeck(1); }
    void OnClick_Team3() { TurnToDeck(2); }

    engine::Ref<toolkit::ScrollView> sv_Deck;
    engine::Ref<toolkit::CenterOnChild> coc_Deck;
    /// Each holds the ten `IH_CardDS` of its deck.
    std::vector<engine::Ref<engine::Object>> deckList;
    std::vector<engine::Ref<NUToggle>> deckTgs;
};
