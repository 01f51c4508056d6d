/*
 * Draws the player's portrait, name, level, experience and main deck from the player cache, and
 * sends menu taps on to their screens. `Refresh` covers the portrait, the name and the deck, while
 * level and experience change through `RefreshLevel` alone, so a full redraw takes both calls.
 * `Forward` and `Backward` show and hide the lobby's models through `ShowModels`.
 */
#include "lobby/home/main_panel.h"

#include "app/game_manager.h"
#include "app/options.h"
#include "app/scenes/lobby_scene.h"
#include "connection/game_proxy.h"
#include "core/log.h"
#include "engine/templates/schema.h"
#include "list_items/cards/card_icon.h"
#include "lobby/achievements/achievement_screen.h"
#include "lobby/campaign/chapter_map.h"
#include "lobby/deck/deck_editor.h"
#include "lobby/deck/warehouse.h"
#include "lobby/home/main_deck.h"
#include "lobby/mail/mailbox.h"
#include "lobby/pvp/pvp_hub.h"
#include "lobby/settings/settings_screen.h"
#include "lobby/shop/shop_screen.h"
#include "lobby/social/friends_screen.h"
#include "lobby/social/player_profile.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/level_span.h"
#include "ui/popups/simple_popup.h"

namespace {

constexpr int kTextNotYetAvailable = 180156;

}  // namespace

void NP_Main::Describe(engine::Schema<NP_Main>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(sp_Portrait, sp_Type, pb_Exp, lb_Exp, lb_Level, lb_Nick);
    FIELDS(nsv_MainDeck, mainDeckCards, in_Cheat);
    HANDLERS(OnTap_Profile, OnTap_Achievement, OnTap_Mail, OnTap_Setting, OnTap_PVP, OnTap_PVE,
             OnTap_Deck);
    HANDLERS(OnTap_Lab, OnTap_Shop, OnTap_Warehouse, OnTap_Friend, OnTap_Guild, OnSubmit_Cheat);
}
REGISTER_COMPONENT(NP_Main);

void NP_Main::Forward() {
    ShowModels(true);
    QD::OPTION::ApplySQ();
}

// Both objects belong to the lobby scene and not to this window, so hiding the window would leave
// them visible. The scene's instance must exist when this is called.
void NP_Main::ShowModels(bool shown) {
    SH_Main::Instance()->go_LobbyModel->SetActive(shown);
    SH_Main::Instance()->tr_SlotHD->SetActive(shown);
}

void NP_Main::Refresh() {
    lb_Nick->SetText(NiStub_G2C::MyNick);
    // A profile card that cannot be shown is logged and no more, so the deck below is still
    // redrawn.
    if (!TryShowCardIcon(*sp_Portrait, *sp_Type, NiStub_G2C::UserInfo->nProfileID))
        core::LogError("아이콘 정보 없음");
    RefreshMainDeck();
}

void NP_Main::RefreshMainDeck() { ShowMainDeck(*nsv_MainDeck, mainDeckCards); }

// The experience comes from the cache and not from the caller, so it must be up to date before
// this runs; otherwise the old amount is measured against the new level's span.
void NP_Main::RefreshLevel(int16_t val) {
    pb_Exp->SetValue(LevelSpan(val).ShareOf(NiStub_G2C::MyEXP_RP.Value()));
    // Reads the share back from the bar, so the bar has to be set first. A share of 0.256 gives
    // "25.60%".
    lb_Exp->SetText(QD::SB::Make("{0:F2}%", pb_Exp->Value() * 100));
    lb_Level->SetText(core::ToString(val));
}

void NP_Main::OnTap_Profile() {
    const auto& user = *NiStub_G2C::UserInfo;
    LH_Info::Instance()->Show({LH_Info::Opentype::My, user.oiUserIdx, user.strNickName});
}

void NP_Main::OnTap_Achievement() { LH_Achieve::Instance()->Show(); }
void NP_Main::OnTap_Mail() { LH_Mail::Instance()->Show(); }
void NP_Main::OnTap_Setting() { LH_Setting::Instance()->Show(); }
void NP_Main::OnTap_PVP() { LH_PVP::Instance()->Show({LH_PVP::TYPE::Main}); }
void NP_Main::OnTap_PVE() { LH_ChapterSelect::Instance()->Show(); }
void NP_Main::OnTap_Deck() { LH_Deck::Instance()->Show(); }
void NP_Main::OnTap_Shop() { LH_Shop::Instance()->Show({LH_Shop::Category::Cube}); }
void NP_Main::OnTap_Warehouse() { LH_Warehouse::Instance()->Show(); }
void NP_Main::OnTap_Friend() { LH_Friend::Instance()->Show(); }

// The guild has no screen to open from here; the tap just brings up a short message.
void NP_Main::OnTap_Guild() {
    NL_Simple::ShowBriefText(kTextNotYetAvailable, NL_Simple::kNoticeSeconds);
}

void NP_Main::OnSubmit_Cheat() {
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CHEAT_MESSAGE(in_Cheat->Text());
}
