/*
 * Draws the home screen from the player cache and opens the other lobby screens from its menu.
 * `Forward` and `Backward` switch the screen together with the lobby models and the top bar, which
 * are not part of its own object. Lock markers carry state as well as looks:
 * `RefreshLockedFunction` sets them and the tap handlers read them back. Badges are fed apart from
 * `Refresh`, through `RefreshAllNotice` and `RefreshNotice`, and the package button works from
 * values stored by `SetMonthlyPkgInfo`.
 */
#include "lobby/home/home_screen.h"

#include "app/config.h"
#include "app/developer/transparent_ui.h"
#include "app/game_manager.h"
#include "app/options.h"
#include "app/resources/card_builder.h"
#include "app/scenes/lobby_scene.h"
#include "connection/game_proxy.h"
#include "engine/templates/schema.h"
#include "lobby/campaign/chapter_map.h"
#include "lobby/challenge/challenge_screen.h"
#include "lobby/clan/clan_screen.h"
#include "lobby/deck/deck_editor.h"
#include "lobby/deck/warehouse.h"
#include "lobby/home/main_deck.h"
#include "lobby/home/top_bar.h"
#include "lobby/pvp/pvp_hub.h"
#include "lobby/shop/shop_screen.h"
#include "lobby/social/friends_screen.h"
#include "lobby/social/player_profile.h"
#include "platform/service_manager.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/popups/simple_popup.h"

using NetDefine::NEW_NOTICE;

namespace {

constexpr int kClanLevel = 10, kChallengeLevel = 50;
constexpr float kLockedButtonAlpha = 38 / 255.f, kLockedCaptionAlpha = 0.234f;
/// Hard to see, but it still takes taps.
constexpr float kCheatAlpha = 0.01f;

constexpr int kTextNotAvailable = 180156;
constexpr int kTextPvpLocked = 231002, kTextDeckLocked = 231003, kTextClanLocked = 180150,
              kTextChallengeLocked = 180188;
constexpr int kTextPackageOffer = 200384, kTextPackageDays = 220277, kTextPackageRunning = 180201;

void ShowTimedMessage(int text_id) { NL_Simple::ShowBriefText(text_id, NL_Simple::kNoticeSeconds); }

/// Says so when it is not.
bool IsOpen(const toolkit::Sprite& lock, int locked_text) {
    // The marker itself is the state, so a tap obeys the last `RefreshLockedFunction` and does not
    // look at the level again.
    const bool locked = lock.object().IsActiveInHierarchy();
    if (locked) ShowTimedMessage(locked_text);
    return !locked;
}

void SwitchTopBar(NP_Top::TopType type) {
    if (const auto bar = NP_Top::Instance()) bar->SetTop(type);
}

}  // namespace

void LH_Main::Describe(engine::Schema<LH_Main>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Nick, lb_Clan, sp_Clan, lb_League, sp_League, nsv_MainDeck, mainDeckCards,
           go_DeckSelect);
    FIELDS(bt_Shop, bt_Deck, bt_Mission, bt_PVP, bt_Challenge, bt_Clan, sp_Btn_Deck, sp_Btn_Clan);
    FIELDS(sp_PVP, lb_PVP, go_PVPActive, go_PVPClick, sp_Challenge, lb_Challenge);
    FIELDS(sp_Lock_Deck, sp_Lock_PVP, sp_Lock_Clan, sp_Lock_Challenge);
    FIELDS(new_Deck, new_Mission, new_Friend, new_Clan, new_PVP, new_Shop);
    FIELDS(bt_MonthlyPkg, lb_MonthlyPkg, go_Cheat, in_Cheat);
    HANDLERS(OnTap_Profile, OnTap_PVP, OnPress_PVP, OnTap_PVE, OnTap_Deck, OnTap_Shop,
             OnTap_Warehouse);
    HANDLERS(OnTap_Friend, OnTap_Clan, OnTap_Event, OnTap_Challenge, OnTap_MonthlyPkg,
             OnSubmit_Cheat);
}
REGISTER_COMPONENT(LH_Main);

void LH_Main::OnCreate() {
    go_Cheat->SetActive(QD::Config::CHEATER());
    TEMP_TransparentUI::SetLobby(true);
    // The lambda holds a plain `this`, so the wheel must not call it once this screen is gone.
    nsv_MainDeck->onFocus = [this](engine::Object& cell) { OnFocusCard(cell); };
    isBottom = true;
    NUStack::SetBottom(*this);
    if (auto* field = in_Cheat->object().Get<toolkit::Sprite>()) field->SetAlpha(kCheatAlpha);
}

// Counterpart of `Forward`. The models and the top bar do not follow this object's active flag, so
// both methods have to switch them, and a change to one usually needs its match in the other.
void LH_Main::Backward() {
    SH_Main::Show_Models(false);
    object().SetActive(false);
    SwitchTopBar(NP_Top::TopType::Other);
    TEMP_TransparentUI::SetLobby(false);
}

void LH_Main::Forward() {
    // The locks and the package are redrawn because the level may have changed while the screen
    // was covered. The name, the deck and the badges keep their last look until their own refresh
    // is called.
    RefreshLockedFunction();
    RefreshMonthlyPkg();
    SH_Main::Show_Models(true);
    SwitchTopBar(NP_Top::TopType::Main);
    object().SetActive(true);
    QD::OPTION::ApplySQ();
    // `OnPress_PVP` leaves this object active, so without the reset it would still be on when the
    // player comes back from the PVP screen.
    go_PVPClick->SetActive(false);
    TEMP_TransparentUI::SetLobby(true);
}

// Badges are not included; `RefreshAllNotice` draws those.
void LH_Main::Refresh() {
    RefreshMainInfo();
    RefreshMainDeck();
    RefreshLockedFunction();
    RefreshMonthlyPkg();
}

void LH_Main::RefreshMainInfo() {
    const auto& user = *NiStub_G2C::UserInfo;
    // `WAIT` and the states below it count as no clan, so the name is passed on as empty and the
    // mark as 0.
    const bool in_clan = user.bUserClanState > ToInt(NetDefine::USER_CLAN_STATE::WAIT);
    lb_Nick->SetText(NiStub_G2C::MyNick);
    lb_Clan->SetText(QD::UI::ClanText(in_clan ? user.strClanName : ""));
    MeGM::SetIcon(sp_Clan, in_clan ? user.nClanMarkId : 0);
    sp_League->SetName(QD::UI::GetLeagueSpriteName(user.bLeague));
    lb_League->SetText(core::ToString(user.bLeague));
}

// Clears the cells, places the cards by slot and turns the wheel back to the first one. For a
// change to a single card `RefreshMainDeckCard` is gentler, as it leaves the wheel where the
// player has turned it.
void LH_Main::RefreshMainDeck() { ShowMainDeck(*nsv_MainDeck, mainDeckCards); }

void LH_Main::RefreshMainDeckCard(
    const NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo>& netData) {
    for (const auto& cell : mainDeckCards) {
        // The null check matters: cells may hold no record, and a null argument would match those.
        if (netData && cell->NetData == netData) cell->SetData(netData);
    }
}

void LH_Main::OnFocusCard(engine::Object& cell) {
    // While another window covers this screen a focus change is ignored, so the wheel cannot build
    // or clear the large card model behind it.
    if (!object().IsActive()) return;
    const IH_CardM* card = cell.Get<IH_CardM>();
    const bool holds_card = card && card->NetData;
    go_DeckSelect->SetActive(holds_card);
    if (holds_card) {
        MeGM::CardBuilder()->BuildHD(card->NetData);
    } else {
        // An empty cell clears the slot, or the model of the card focused before would stay in
        // view.
        MeGM::CardBuilder()->ClearUnitHDSlot();
    }
}

// Deck and PVP are opened for everyone; clan and challenge depend on the level. Since `IsOpen`
// trusts the markers, this has to run again after a level change, or the buttons keep their old
// state.
void LH_Main::RefreshLockedFunction() {
    sp_Btn_Deck->SetAlpha(1);
    sp_Lock_Deck->object().SetActive(false);

    sp_Lock_PVP->object().SetActive(false);
    sp_PVP->SetName("button_battle");
    lb_PVP->SetAlpha(1);
    go_PVPActive->SetActive(true);

    // The limit itself is enough: level 9 is locked, level 10 is open.
    const bool clan_locked = NiStub_G2C::MyLevel_RP.Value() < kClanLevel;
    sp_Btn_Clan->SetAlpha(clan_locked ? kLockedButtonAlpha : 1);
    sp_Lock_Clan->object().SetActive(clan_locked);

    const bool challenge_locked = NiStub_G2C::MyLevel_RP.Value() < kChallengeLevel;
    sp_Lock_Challenge->object().SetActive(challenge_locked);
    // This button swaps its sprite and fades just its caption, whereas the clan button keeps its
    // sprite and fades that.
    sp_Challenge->SetName(challenge_locked ? "button_event_locked" : "button_event");
    lb_Challenge->SetAlpha(challenge_locked ? kLockedCaptionAlpha : 1);
}

void LH_Main::SetMonthlyPkgInfo(bool buy, int date, int minLevel) {
    bMonthlyPkgBuy = buy;
    nMonthlyDate = date;
    if (minLevel >= 0) nMonthlyMinLevel = minLevel;
}

void LH_Main::RefreshMonthlyPkg() {
    // The limit is inclusive and starts at 0, so until `SetMonthlyPkgInfo` brings a higher one the
    // button is offered from level 0 up.
    const bool offered = NiStub_G2C::MyLevel_RP.Value() >= nMonthlyMinLevel;
    bt_MonthlyPkg->object().SetActive(offered);
    if (!offered) return;
    lb_MonthlyPkg->SetText(bMonthlyPkgBuy ? QD::SB::Make(kTextPackageDays, nMonthlyDate)
                                          : CiTextContainer::Get(kTextPackageOffer));
}

void LH_Main::RefreshAllNotice() {
    // The loops visit just the kinds that have an entry. Clearing first turns off a badge whose
    // entry is gone.
    ClearNotice();
    for (const NEW_NOTICE kind : NUNotice::NewData.Keys()) RefreshNotice(kind);
    for (const auto& [type, value] : NUNotice::NewData_Other) RefreshNotice(type, value);
    // A cube can be ready although the server has never sent the season's flag.
    RefreshNew_PVP();
}

void LH_Main::RefreshNotice(NEW_NOTICE type) {
    if (type == NEW_NOTICE::SEASON) RefreshNew_PVP();
    if (type == NEW_NOTICE::FRIEND) new_Friend->SetActive(NUNotice::GetNotice(type));
    if (type == NEW_NOTICE::CLAN) new_Clan->SetActive(NUNotice::GetNotice(type));
    if (type == NEW_NOTICE::CARD) new_Deck->SetActive(NUNotice::GetNotice(type));
    if (type >= NEW_NOTICE::STAR_CH1 && type <= NEW_NOTICE::STAR_CH4) {
        // The four kinds share one badge, so the whole range is asked and not just `type`. If
        // `STAR_CH2` goes off while `STAR_CH3` is still on, the badge stays.
        b_mission_New = NUNotice::AnyNotice(NEW_NOTICE::STAR_CH1, NEW_NOTICE::STAR_CH4);
        new_Mission->SetActive(b_mission_New);
    }
}

void LH_Main::RefreshNotice(NUNotice::Type type, bool value) {
    if (type == NUNotice::Type::Shop) new_Shop->SetActive(value);
}

void LH_Main::RefreshNew_PVP() {
    // Two sources share this badge, so losing the season's flag does not hide it while a cube is
    // ready.
    new_PVP->SetActive(NUNotice::hasActivePVPCube || NUNotice::GetNotice(NEW_NOTICE::SEASON));
}

void LH_Main::ClearNotice() {
    b_mission_New = false;
    for (const auto& badge : {new_Deck, new_Mission, new_Friend, new_Clan, new_PVP, new_Shop})
        badge->SetActive(false);
}

void LH_Main::OnTap_Profile() {
    const auto& user = *NiStub_G2C::UserInfo;
    LH_Info::Instance()->Show({LH_Info::Opentype::My, user.oiUserIdx, user.strNickName});
}

void LH_Main::OnTap_PVP() {
    if (IsOpen(*sp_Lock_PVP, kTextPvpLocked)) LH_PVP::Instance()->Show({LH_PVP::TYPE::Main});
}

void LH_Main::OnPress_PVP() {
    // The object may still be on from the last press. Switching it off first makes the next line a
    // real activation, so an effect that starts with it plays again.
    go_PVPClick->SetActive(false);
    go_PVPClick->SetActive(true);
}

void LH_Main::OnTap_Deck() {
    if (IsOpen(*sp_Lock_Deck, kTextDeckLocked)) LH_Deck::Instance()->Show();
}

void LH_Main::OnTap_Clan() {
    if (IsOpen(*sp_Lock_Clan, kTextClanLocked)) LH_Clan::Instance()->Show();
}

void LH_Main::OnTap_Challenge() {
    if (IsOpen(*sp_Lock_Challenge, kTextChallengeLocked)) LH_Challenge::Instance()->Show();
}

void LH_Main::OnTap_PVE() { LH_ChapterSelect::Instance()->Show(); }
void LH_Main::OnTap_Shop() { LH_Shop::Instance()->Show({LH_Shop::Category::Cube}); }
void LH_Main::OnTap_Warehouse() { LH_Warehouse::Instance()->Show(); }
void LH_Main::OnTap_Friend() { LH_Friend::Instance()->Show(); }
void LH_Main::OnTap_Event() { ShowTimedMessage(kTextNotAvailable); }

void LH_Main::OnTap_MonthlyPkg() {
    // A running package ends here with a message, so the offer is not requested a second time.
    if (bMonthlyPkgBuy) return NL_Simple::ShowText(kTextPackageRunning);
    SDKManager::Instance()->OfferWallRequestPlacement("Monthly Package");
}

void LH_Main::OnSubmit_Cheat() {
    // The wait popup goes up before the request leaves, so it is already there when the answer
    // comes. Nothing here takes it down again.
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CHEAT_MESSAGE(in_Cheat->Text());
}
