/*
 * Opens a cube, from the request to the last card turned. `Show` lets `StartOpening` send what the
 * type needs and pick an effect, then `ShowFX` enters `Phase::Effect`. `Reveal` takes the reply
 * and fills the slots, while `Update` waits for both the end of the effect and the result before
 * it shows them. `Phase::Cards` lasts until no active slot is face down, and only then can the
 * player leave or buy again. Buying again runs through `ShowFX` once more in the same window.
 */
#include "lobby/shop/cube_result.h"

#include "app/game_manager.h"
#include "app/scenes/lobby_scene.h"
#include "app/sound_manager.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "data/item/item_tables.h"
#include "data/table/singleton.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/flip_card.h"
#include "list_items/shop/free_cube.h"
#include "list_items/shop/shop_display.h"
#include "lobby/challenge/challenge_screen.h"
#include "lobby/deck/enhance_result.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/shop/cube_effect.h"
#include "lobby/shop/shop_screen.h"
#include "net/protocol/game/achievement_messages.h"
#include "net/protocol/game/pvp_messages.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"
#include "ui/ui_constants.h"

using namespace Protocol::CGamePacket;
using Opentype = LH_ShopUnit::Opentype;

namespace {

constexpr int kTextTimedOut = 18002;
/// Counted from the end of the effect.
constexpr float kReplyPatience = 10;
constexpr float kSecondsPerFlip = 0.05f;
constexpr float kPauseAfterNewCard = 0.1f;
constexpr float kUnaffordableAlpha = 0.15f;
constexpr engine::Vec3 posOKLeft{165, -22, 0};
constexpr engine::Vec3 posOKCenter{0, 0, 0};

// Indices of the lobby's cube effects
constexpr int kNoEffect = -1;
constexpr int kWinCubeEffect = 4;
constexpr int kBronzeEffect = 9;
constexpr int kSilverEffect = 10;
constexpr int kGoldEffect = 11;

bool IsLeagueReward(Opentype type) {
    return type == Opentype::PVPReward || type == Opentype::PVPReward_TUTO;
}

void EnablePvpEffects(bool enable) {
    if (const auto pvp = GH_PVPMain::IfActive()) pvp->EnableFX(enable);
}

void HideCubeEffects() {
    const auto lobby = SH_Main::Instance();
    if (!lobby) return;
    lobby->fx_Cube_Root->SetActive(false);
    for (const auto& effect : lobby->fx_Cube_List) effect->SetActive(false);
}

// Null for an index outside the list, `kNoEffect` included. `ShowFX` then plays nothing and the
// cards wait for the reply alone.
engine::Ref<engine::Object> FindCubeEffect(int index) {
    const auto lobby = SH_Main::Instance();
    if (lobby && core::HasIndex(lobby->fx_Cube_List, index)) return lobby->fx_Cube_List[index];
    core::LogWarning("There is no cube effect {}", index);
    return nullptr;
}

void ShowNewCard(int card_id) {
    // The presentation has to take touches.
    MeGM::ResponseWait()->Hide();
    if (const auto window = LH_EnhanceResult::Instance())
        window->Show({LH_EnhanceResult::TYPE::NEW_CARD, card_id});
}

bool NoCardIsPresented() { return !LH_EnhanceResult::IfActive(); }

}  // namespace

// Finishes when the presentation has been closed, so a caller that awaits it can present several
// cards in turn.
engine::Routine PresentNewCard(int card_id) {
    ShowNewCard(card_id);
    co_await engine::Until(NoCardIsPresented);
}

void LH_ShopResult::Describe(engine::Schema<LH_ShopResult>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(go_Skip, bt_OpenAll, bt_OK, go_Result, go_Next, go_More, gd_List, pickList, bt_BuyAgain,
           sp_BuyAgain, sp_BuyAgainCurrency, lb_BuyAgainPrice, lb_BuyAgainNotice, go_FlipHint);
    HANDLERS(OnClick_Skip, OnClick_OpenAll, OnClick_BuyAgain, OnClick_Close);
}
REGISTER_COMPONENT(LH_ShopResult);

void LH_ShopResult::Show(const Args& args) {
    IsProcessed = openedAll = tuto_openallcomplete = false;
    // Only a shop opening sets this again, in `StartOpening`.
    selectedCube = nullptr;
    opentype = args.Get<Opentype>(0);
    curFX = FindCubeEffect(StartOpening(args));
    NIWindow::Show(args);
    ShowFX();
}

// Sends the request that belongs to the type and returns the index of the effect to play. The
// layout of `args` after the type depends on the type. `Challenge`, `ClanMission`, `Post` and
// `Tutorial_FreeCube` send nothing from here; their cards come through `Reveal` all the same.
int LH_ShopResult::StartOpening(const Args& args) {
    switch (opentype) {
        case Opentype::Shop:
            targetID = args.Get<int>(2);
            selectedCube = args.Get<Shared<CShopCubeItem>>(3);
            NiProxy_C2G::Request_C_G_SHOP_BUY_CUBE(targetID);
            return args.Get<int>(1);
        case Opentype::PVPReward:
        case Opentype::PVPReward_TUTO: return StartLeagueReward(args);
        case Opentype::FreeCube:
        case Opentype::WinCountCube:
            NiProxy_C2G::Request_C_G_SHOP_FREECUBE_OPEN(args.Get<NetDefine::FREECUBE_TYPE>(1));
            return opentype == Opentype::FreeCube ? kBronzeEffect : kWinCubeEffect;
        case Opentype::Achieve:
            // A null id means that no request goes out from here; the effect plays regardless.
            if (!args[1].IsNull()) NiProxy_C2G::Request_C_G_ACHIEVE_REWARD(args.Get<ObjectId>(1));
            return kSilverEffect;
        case Opentype::ClanMission: return args.Get<int>(1);
        default: return kSilverEffect;
    }
}

int LH_ShopResult::StartLeagueReward(const Args& args) {
    // Stays off until `Hide` turns the effects on again for both league types.
    EnablePvpEffects(false);
    const auto reward = args.Get<Shared<CPvpRewardItem>>(1);
    // The tutorial's league reward plays the effect without a request from here.
    if (opentype == Opentype::PVPReward)
        NiProxy_C2G::Request_C_G_PVP_REWARD(reward->rewardIdx, args.Get<bool>(2));
    const auto item =
        CSingleton<PVPServer::CTableItem_Item>::Instance().GetRefCard(reward->nItemID);
    // The effect follows the kind of cube in the item table; a missing row counts as type 0.
    switch (DiCube::CubeType{item ? item->m_nSummonType : 0}) {
        case DiCube::CubeType::PVP_Bronze_1: return kBronzeEffect;
        case DiCube::CubeType::PVP_Silver_1: return kSilverEffect;
        case DiCube::CubeType::PVP_Gold_1: return kGoldEffect;
        default: core::LogError("없는거야 : {}", reward->nItemID); return kNoEffect;
    }
}

// Starts the wait for a result, at the first opening and at each further purchase. Clearing
// `has_result_` keeps the cards of the previous cube from passing for the new reply. The window
// stays blocked until `UpdateCards` finds all cards open.
void LH_ShopResult::ShowFX() {
    isBlockWindow = true;
    has_result_ = false;
    phase_ = Phase::Effect;
    go_Skip->SetActive(true);
    go_Next->SetActive(false);
    go_Result->SetActive(false);
    bt_OpenAll->object().SetActive(false);
    // In a lesson the cards take no taps.
    go_FlipHint->SetActive(opentype != Opentype::Tutorial_FreeCube &&
                           opentype != Opentype::PVPReward_TUTO);

    // The same effect may still be active from before, and `CubeEffect` starts its routine only on
    // being enabled, so it has to go off before it goes on.
    HideCubeEffects();
    fxEndTime = engine::Time::Now();
    if (curFX) {
        engine::Object& stage = *SH_Main::Instance()->fx_Cube_Root;
        // Between this window's backdrop and its controls.
        stage.Get<toolkit::Panel>()->SetDepth(Depth() + 1);
        stage.SetActive(true);
        curFX->SetActive(true);
        // Without an effect the end time is simply now.
        fxEndTime += curFX->Get<CubeEffect>()->Length();
    }
    core::LogDebug("FX EndTime : {}", fxEndTime);
}

void LH_ShopResult::Update() {
    if (phase_ == Phase::Effect) return UpdateEffect();
    if (phase_ == Phase::Cards) UpdateCards();
}

// Waits for the effect and the reply, whichever is later. An effect of 1.9 seconds started at 100
// ends at 101.9: a reply at 101 is shown just after 101.9, one at 105 at the next update, and with
// none the opening is given up after 111.9.
void LH_ShopResult::UpdateEffect() {
    const float overdue = engine::Time::Now() - fxEndTime;
    if (overdue > kReplyPatience) {
        Abort();
        MeGM::ResponseWait()->Hide();
        NL_Simple::ShowText(kTextTimedOut);
    } else if (overdue > 0 && has_result_) {
        HideCubeEffects();
        go_Skip->SetActive(false);
        go_Result->SetActive(true);
        bt_OpenAll->object().SetActive(true);
        phase_ = Phase::Cards;
        IsProcessed = true;
    }
}

void LH_ShopResult::UpdateCards() {
    const auto is_face_down = [](const auto& slot) {
        return slot->object().IsActive() && !slot->isOpened;
    };
    // Inactive slots do not count, so a cube with fewer cards than slots can finish. Cards turned
    // by hand and by `OpenAll` end here alike.
    if (std::ranges::any_of(pickList, is_face_down)) return;
    bt_OpenAll->object().SetActive(false);
    go_Next->SetActive(true);
    isBlockWindow = false;
    phase_ = Phase::Idle;
}

// Gives up an opening that has no cards on show yet. The free cube's sent mark is cleared in any
// case, even when this window is not open. A window past `Phase::Effect` is left alone, so the
// player keeps the cards already dealt.
void LH_ShopResult::Abort() {
    if (const auto shop = LH_Shop::Instance()) shop->ig_FreeCube->packetSended = false;
    const auto window = IfActive();
    if (!window || window->phase_ != Phase::Effect) return;
    window->IsProcessed = true;
    window->Hide();
}

// The id and price have to be stored before `OfferAgain`, which looks up the cube by the one and
// compares the balance with the other.
void LH_ShopResult::FillPurchase(const auto& reply, NewCardIds new_cards) {
    targetID = reply.nRefID;
    price = reply.ulRePurchaseCost;
    FillCards(reply.listCardInfo, reply.nFixCount, std::move(new_cards));
    OfferAgain();
}

// Takes the reply for the current `opentype`, which must still be that of the request, since it
// decides how `args` is read. For the shop these are the kind of purchase, the reply and the new
// cards; for the others, the reply or the cards and then the new cards.
void LH_ShopResult::Reveal(const Args& args) {
    openedAll = tuto_openallcomplete = false;
    const auto fill = [&](const Cards& cards) { FillCards(cards, 0, args.Get<NewCardIds>(1)); };
    switch (opentype) {
        case Opentype::Shop:
            switch (args.Get<int>(0)) {
                case kFirstPurchase:
                    return FillPurchase(args.Get<G_C_SHOP_BUY_CUBE>(1), args.Get<NewCardIds>(2));
                case kPurchaseAgain:
                    return FillPurchase(args.Get<G_C_SHOP_BUY_CUBE_RE>(1), args.Get<NewCardIds>(2));
                default: return Hide();
            }
        case Opentype::PVPReward:
        case Opentype::PVPReward_TUTO: return fill(args.Get<G_C_PVP_REWARD>(0).listCardInfo);
        case Opentype::FreeCube:
        case Opentype::WinCountCube:
        case Opentype::Tutorial_FreeCube:
            return fill(args.Get<G_C_SHOP_FREECUBE_OPEN>(0).listCardInfo);
        case Opentype::Achieve: return fill(args.Get<G_C_ACHIEVE_REWARD>(0).RewardCubeCard);
        case Opentype::Challenge:
        case Opentype::ClanMission:
        case Opentype::Post: return fill(args.Get<Cards>(0));
    }
}

void LH_ShopResult::FillCards(const Cards& cards, int guaranteed, NewCardIds new_cards) {
    if (cards.size() > pickList.size())
        core::LogWarning("Only {} of a cube's {} cards can be shown", pickList.size(),
                         cards.size());
    for (int i = 0; i < core::Count(pickList); ++i) {
        IH_CardFlip& slot = *pickList[i];
        const auto card = cards.Get(i);
        // A slot is hidden when there is no card for it or `SetData` refuses the id.
        slot.object().SetActive(card && slot.SetData(card->nRefID));
        // The guaranteed cards are the last ones: of 5 cards with 2 guaranteed, those at index 3
        // and 4 are marked.
        if (core::Count(cards) - i <= guaranteed) slot.SetFix();
    }
    gd_List->Reposition();

    const bool bought = opentype == Opentype::Shop;
    lb_BuyAgainNotice->object().SetActive(bought);
    go_More->SetActive(bought);
    bt_OK->object().SetLocalPosition(bought ? posOKLeft : posOKCenter);
    newCards = std::move(new_cards);
    // Set last, as it allows `UpdateEffect` to show the slots and `OnClick_Skip` to cut the effect
    // short.
    has_result_ = true;
}

// Prepares the button for another cube of the same id. A cube that is not in the shop's price list
// leaves `selectedCube` null, which counts as unaffordable and disables the button.
void LH_ShopResult::OfferAgain() {
    selectedCube = nullptr;
    if (const auto shop = LH_Shop::Instance()) {
        const auto found = std::ranges::find_if(shop->cubePriceList, [&](const auto& cube) {
            return cube && cube->nRefID == targetID;
        });
        if (found != shop->cubePriceList.end()) selectedCube = *found;
    }
    const bool in_gold = selectedCube && selectedCube->bMoneyKind == NetDefine::MONEY_KIND::GOLD;
    const bool in_diamonds = selectedCube && selectedCube->bMoneyKind == NetDefine::MONEY_KIND::DIA;
    // The record holds the balances of the lobby's entry, so what was gained since has to count
    // too. A player who has spent it meanwhile is offered more at the tap.
    const CUserInfo& user = *NiStub_G2C::UserInfo;
    // The larger of the two balances decides: at a price of 500, a record of 300 and a current
    // value of 600 leave the button enabled.
    const bool affordable =
        (in_gold && std::max(user.ulGold, NiStub_G2C::MyGold_RP.Value()) >= price) ||
        (in_diamonds && std::max(user.ulDia, NiStub_G2C::MyCash_RP.Value()) >= price);

    bt_BuyAgain->SetEnabled(affordable);
    sp_BuyAgain->SetName(affordable ? QD::UI::SN_button_02 : QD::UI::SN_button_02_off);
    sp_BuyAgainCurrency->SetName(in_diamonds ? QD::UI::CURRENCY_Cash : QD::UI::CURRENCY_Gold);
    lb_BuyAgainPrice->SetText(core::ToString(price, "n0"));
    sp_BuyAgainCurrency->SetAlpha(affordable ? 1 : kUnaffordableAlpha);
    lb_BuyAgainPrice->SetAlpha(affordable ? 1 : kUnaffordableAlpha);
}

// Not a mere query: it takes the card off the list and opens its presentation. Erasing it first
// means that one entry is presented only once.
bool LH_ShopResult::IsNewCard(int card_id) {
    const auto found = std::ranges::find(newCards, card_id);
    if (found == newCards.end()) return false;
    newCards.erase(found);
    ShowNewCard(card_id);
    return true;
}

void LH_ShopResult::OnClick_Skip() {
    // Before the reply there is nothing to show, so the tap is ignored.
    if (!has_result_) return;
    // Moves the end to now, so the next update with a later time shows the cards.
    fxEndTime = engine::Time::Now();
    go_Skip->SetActive(false);
    if (const auto sounds = CiSoundMgr::Instance()) sounds->asSE->Stop();
}

void LH_ShopResult::OnClick_OpenAll() {
    // A second tap must not start a second routine; `Reveal` clears the flag for the next cube.
    if (std::exchange(openedAll, true)) return;
    StartRoutine(OpenAll());
}

// Turns the remaining cards one by one, halting at each new card until its presentation is closed.
// The silent wait window is up meanwhile to hold off other input.
engine::Routine LH_ShopResult::OpenAll() {
    tuto_openallcomplete = false;
    MeGM::ResponseWait()->Show(/*silent=*/true);
    for (const auto& slot : pickList) {
        // Passes over unused slots and cards that the player has already turned.
        if (!slot->object().IsActiveInHierarchy() || slot->isOpened) continue;
        slot->Open();
        co_await engine::RealSeconds(kSecondsPerFlip);
        if (!IsNewCard(slot->RefID)) continue;
        co_await engine::Until(NoCardIsPresented);
        // `ShowNewCard` took the wait window down for the presentation, so it has to be put up
        // again before the next card.
        MeGM::ResponseWait()->Show(/*silent=*/true);
        co_await engine::RealSeconds(kPauseAfterNewCard);
    }
    tuto_openallcomplete = true;
    MeGM::ResponseWait()->Hide();
}

void LH_ShopResult::OnClick_BuyAgain() {
    if (MeGM::IsBlocked() || !selectedCube) return;
    if (!RequireMoney(selectedCube->bMoneyKind, selectedCube->nCost)) return;
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_SHOP_BUY_CUBE_RE(targetID);
    // Plays `curFX` again, as chosen by `Show`, and returns to `Phase::Effect` to await the new
    // reply.
    ShowFX();
}

void LH_ShopResult::OnClick_Close() {
    // Hidden first: once another window is on top, this one could no longer leave the stack.
    Hide();
    if (opentype == Opentype::Challenge) LH_Challenge::Instance()->RewardResult();
}

// Undoes what an opening has changed outside the window, namely the league screen's effects and
// the cube effects of the lobby. `Phase::Idle` keeps `Update` from timing out or showing cards
// after the close.
void LH_ShopResult::Hide(const Args& args) {
    if (IsLeagueReward(opentype)) EnablePvpEffects(true);
    openedAll = tuto_openallcomplete = isBlockWindow = false;
    phase_ = Phase::Idle;
    HideCubeEffects();
    NIWindow::Hide(args);
}
