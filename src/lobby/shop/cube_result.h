// Opens a cube, wherever it came from: an effect while the server answers, then cards to flip.
#pragma once

#include "handlers/grants.h"
#include "lobby/shop/cube_preview.h"

namespace toolkit {
class Button;
class Grid;
class Label;
class Sprite;
}  // namespace toolkit

class IH_CardFlip;

class LH_ShopResult : public Window<LH_ShopResult> {
public:
    /// What a shop cube's reply answers.
    enum PickType { kFirstPurchase = 0, kPurchaseAgain = 1 };

    /// The `LH_ShopUnit::Opentype`, then for
    /// - `Shop`: the effect's index, the product's id and its `CShopCubeItem`;
    /// - `PVPReward` and its tutorial: the `CPvpRewardItem`, and whether diamonds pay;
    /// - `FreeCube` and `WinCountCube`: the `FREECUBE_TYPE`;
    /// - `Achieve`: the achievement's id, unless its reward has been asked for already;
    /// - `ClanMission`: the effect's index.
    ///
    /// It sends the request for those that the player starts.
    void Show(const Args& args = {}) override;
    /// The reply, or for the last three types a list of cards; then the `NewCardIds`. For `Shop`
    /// the `PickType` comes first.
    void Reveal(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;
    /// The back key, like the close button, lets a challenge go on past its paid reward.
    void Escape() override { OnClick_Close(); }
    /// Lets the player out of an opening whose request has failed.
    static void Abort();

    /// Presents the card if it is new to the player, once.
    bool IsNewCard(int card_id);

    void OnClick_Skip();
    void OnClick_OpenAll();
    void OnClick_BuyAgain();
    void OnClick_Close();

    static void Describe(engine::Schema<LH_ShopResult>& schema);

    /// What "buy again" buys, and at what price.
    NetworkLib::Shared<Protocol::CGamePacket::CShopCubeItem> selectedCube;
    uint64_t price = 0;
    int targetID = 0;
    bool openedAll = false;
    /// "Open all" has run to its end.
    bool tuto_openallcomplete = false;
    /// The effect is over, with cards or with a time-out.
    bool IsProcessed = false;

    engine::Ref<engine::Object> go_Skip;
    engine::Ref<toolkit::Button> bt_OpenAll, bt_OK;

private:
    using Cards = NetworkLib::List<Protocol::CGamePacket::CInvenCardInfo>;
    enum class Phase { Idle, Effect, Cards };

    void Update() override;

    /// Sends the opening's request, if it has one, and returns its effect's index.
    int StartOpening(const Args& args);
    int StartLeagueReward(const Args& args);
    void ShowFX();
    void UpdateEffect();
    void UpdateCards();

    void FillCards(const Cards& cards, int guaranteed, NewCardIds new_cards);
    void FillPurchase(const auto& reply, NewCardIds new_cards);
    void OfferAgain();
    engine::Routine OpenAll();

    engine::Ref<engine::Object> go_Result, go_Next, go_More, go_FlipHint;
    engine::Ref<toolkit::Grid> gd_List;
    std::vector<engine::Ref<IH_CardFlip>> pickList;
    engine::Ref<toolkit::Button> bt_BuyAgain;
    engine::Ref<toolkit::Sprite> sp_BuyAgain, sp_BuyAgainCurrency;
    engine::Ref<toolkit::Label> lb_BuyAgainPrice, lb_BuyAgainNotice;

    LH_ShopUnit::Opentype opentype = LH_ShopUnit::Opentype::Shop;
    Phase phase_ = Phase::Idle;
    bool has_result_ = false;
    /// Those that have not been presented yet.
    NewCardIds newCards;
    engine::Ref<engine::Object> curFX;
    /// In scaled time.
    float fxEndTime = 0;
};

/// Opens the presentation of a card that is new to the player, and waits until it is closed.
engine::Routine PresentNewCard(int card_id);
