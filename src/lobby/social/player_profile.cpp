/*
 * Opens a profile in two steps. `Show` stores the reason for opening, drops the old profile and
 * asks the server for the new one, while the window is active but transparent. `Reveal` takes the
 * reply, fills the labels and the deck, picks the button groups from `OpenType` and only then
 * makes the window visible. The click handlers work on `NetData`, so those that need a player do
 * nothing while it is null.
 */
#include "lobby/social/player_profile.h"

#include "app/constants.h"
#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/deck_preview.h"
#include "lobby/social/message_window.h"
#include "net/protocol/game/player_messages.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/item_factory.h"
#include "ui/level_span.h"
#include "ui/popups/nickname_popup.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"

using namespace Protocol::CGamePacket;
using QD::SB;
using Position = NetDefine::USER_CLAN_STATE;

namespace {

constexpr int kTextOwnTitle = 130008, kTextOtherTitle = 220124;
constexpr int kTextExpel = 200252, kTextDemote = 200029, kTextHighestPosition = 180192;
constexpr int kTextAskElder = 190055, kTextAskCoLeader = 190056;
constexpr int kTextAskExpel = 190040, kTextAskDemoteElder = 190059, kTextAskDemoteCoLeader = 190058;

// Passes only the player's id with the question, and the nickname goes into the text. Deleting a
// friend differs, as that question gets the whole profile.
void AskAbout(const CPlayerInfo& player, NL_YN::TYPE question, int text_id) {
    NL_YN::Instance()->Show({question, player.UserIdx, SB::Make(text_id, player.strNickName)});
}

}  // namespace

void LH_Info::Describe(engine::Schema<LH_Info>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(IT_Deck, gr_Deck, lb_Title, lb_Nick, lb_Level, lb_Clan, sp_Clan, lb_Exp, go_Exp,
           sp_League, lb_League_s, lb_League_L);
    FIELDS(lb_CurScore, lb_CurRank, lb_BestLeague, lb_BestScore, lb_Totalwin);
    FIELDS(GO_MyBtnGroup, GO_FrBtnGroup, GO_FrBtn, GO_FrReqBtn, sp_FrReqBtn, GO_FrAcceptBtn);
    FIELDS(GO_ClanManageBtnGroup, bt_Demote, lb_Demote, bt_Promote);
    HANDLERS(OnClick_Close, OnClick_Nick, OnClick_Fight, OnClick_BattleReq, OnClick_MSG,
             OnClick_Delete);
    HANDLERS(OnClick_FriendReq, OnClick_FriendAccept, OnClick_FriendRefuse, OnClick_Promote,
             OnClick_Demote);
}
REGISTER_COMPONENT(LH_Info);

void LH_Info::Show(const Args& args) {
    const auto user = args.Get<ObjectId>(1);
    OpenType = args.Get<Opentype>(0);
    // Cleared before the request, so that a click or a `RefreshButtonState` during the wait cannot
    // act on the player shown before.
    NetData = nullptr;
    // A replay leaves the title as it was, and its third argument is not read.
    if (OpenType != Opentype::Replay) {
        lb_Title->SetText(SB::Make(OpenType == Opentype::My ? kTextOwnTitle : kTextOtherTitle,
                                   args.Get<std::string>(2)));
    }
    // Those of the profile shown before wait for the reply to choose again.
    for (const auto& group : {GO_MyBtnGroup, GO_FrBtnGroup, GO_ClanManageBtnGroup})
        group->SetActive(false);
    SetSeen(false);
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_PLAYER_INFO(user);
    NIWindow::Show(args);
}

// Works through the panel's alpha and leaves the window's active state alone, so the window can be
// open and still unseen until its data is in.
void LH_Info::SetSeen(bool seen) { object().Get<toolkit::Panel>()->SetAlpha(seen ? 1 : 0); }

void LH_Info::Reveal(const Args& args) {
    NetData = args.Get<Shared<G_C_PLAYER_INFO>>(0)->PlayerInfo;
    // A reply can come without a profile. The window, still transparent at this point, is then
    // closed and a message shown in its place.
    if (!NetData) {
        Hide();
        return NL_Simple::ShowText("error : userdata is null");
    }
    // The order matters: `RefreshButtonState` reads `NetData`, set above, and the window turns
    // visible last, so the previous player's values are not seen.
    SetData(*NetData);
    RefreshButtonState();
    SetSeen(true);
}

void LH_Info::NickChange(const std::string& strNick) { lb_Nick->SetText(strNick); }

void LH_Info::SetData(const CPlayerInfo& info) {
    lb_Nick->SetText(info.strNickName);
    lb_Clan->SetText(QD::UI::ClanText(info.strClanName));
    MeGM::SetIcon(sp_Clan, info.nClanMarkId);
    lb_Level->SetText(SB::Make("Lv.{0}", info.bLevel));
    ShowDotGauge(LevelSpan(info.bLevel).ShareOf(info.nExp), *lb_Exp, go_Exp);
    sp_League->SetName(QD::UI::GetLeagueSpriteName(info.bLeague));
    lb_League_s->SetText(core::ToString(info.bLeague));
    lb_League_L->SetText(QD::UI::GetLeagueName(info.bLeague));
    lb_CurScore->SetText(core::ToString(info.nPvpPoint));
    lb_CurRank->SetText(core::ToString(info.nRank));
    lb_BestLeague->SetText(core::ToString(info.bTopLeague));
    lb_BestScore->SetText(core::ToString(info.nTopPvpPoint));
    lb_Totalwin->SetText(core::ToString(info.nWinCount));
    SetDeck(info);
}

void LH_Info::SetDeck(const CPlayerInfo& info) {
    engine::Object& slots = gr_Deck->object();
    // The slots are made once and kept for later profiles, so usually only the first call creates
    // any. The loop ends only because each new item becomes a child of `slots`.
    while (slots.ChildCount() < QD::CONST::MaxSlotCount)
        NUItemFactory::CreateItem(*IT_Deck, slots, true);
    // Every slot is cleared first, because a deck with fewer cards would otherwise leave some of
    // the previous player's on display.
    for (engine::Object* slot : slots.Children()) slot->Get<IH_Deck>()->Clear();
    // The list may hold cards outside the main deck. A card's position in that deck picks its
    // slot, with `kNotInDeck` as the fallback, and a card for which no slot is found is passed
    // over.
    for (const auto& card : info.listCardInfo) {
        const engine::Object* slot =
            slots.Child(card->sDeck.Get(info.sMainDeck, NiStub_G2C::kNotInDeck));
        if (slot) slot->Get<IH_Deck>()->SetData(card);
    }
    gr_Deck->Reposition();
}

void LH_Info::RefreshButtonState() {
    if (!NetData) return;
    GO_MyBtnGroup->SetActive(OpenType == Opentype::My);
    // Relies on the order of `Opentype`: `Friend`, `FriendRequest` and `FriendAccept` must stay
    // next to each other, or this range takes in other reasons.
    GO_FrBtnGroup->SetActive(OpenType >= Opentype::Friend && OpenType <= Opentype::FriendAccept);
    GO_FrBtn->SetActive(OpenType == Opentype::Friend);
    GO_FrReqBtn->SetActive(OpenType == Opentype::FriendRequest);
    GO_FrAcceptBtn->SetActive(OpenType == Opentype::FriendAccept);
    sp_FrReqBtn->SetName(NetData->bIsFriend ? QD::UI::SN_button_01 : QD::UI::SN_button_02);
    // `PrepareClanButtons` runs only for `ClanMember`, since `&&` stops at the first false. It
    // also sets the buttons inside the group, not just the result.
    GO_ClanManageBtnGroup->SetActive(OpenType == Opentype::ClanMember && PrepareClanButtons());
}

// Compares the two ranks in the clan. There is no group for oneself, for someone of another clan,
// when either seniority is 0, or between two masters. Demoting and promoting both need a strictly
// higher rank than the other player's, so equals do not see these buttons.
bool LH_Info::PrepareClanButtons() {
    const CUserInfo& me = *NiStub_G2C::UserInfo;
    const int own = Seniority(Position{me.bUserClanState});
    const int theirs = Seniority(Position{NetData->bUserClanState});
    const bool both_lead = own == theirs && me.bUserClanState == Position::MASTER;
    if (NetData->UserIdx == me.oiUserIdx || NetData->ClanIdx != me.ClanIdx || own == 0 ||
        theirs == 0 || both_lead)
        return false;
    bt_Demote->object().SetActive(own > theirs);
    bt_Promote->object().SetActive(own > theirs);
    // A plain member has no lower position, so the same button expels instead. `OnClick_Demote`
    // makes the same distinction and must stay in step with this label.
    lb_Demote->SetTextId(NetData->bUserClanState == Position::MEMBER ? kTextExpel : kTextDemote);
    return true;
}

// Until the reply has come, only closing and renaming oneself need no profile.
void LH_Info::OnClick_Nick() { NL_Nick::Instance()->Show({NL_Nick::NICK_CHANGE}); }
void LH_Info::OnClick_MSG() {
    if (NetData) LH_Message::Instance()->Show({NetData});
}
void LH_Info::OnClick_Delete() {
    if (NetData) NL_YN::Instance()->Show({NL_YN::Q_FRIEND_DELETE, NetData});
}
void LH_Info::OnClick_FriendReq() {
    if (NetData) NiProxy_C2G::Request_C_G_FRIEND_REQ_ADD(NetData->UserIdx);
}
void LH_Info::OnClick_FriendAccept() {
    if (NetData) NiProxy_C2G::Request_C_G_FRIEND_REQ_ACCEPT(NetData->UserIdx);
}
void LH_Info::OnClick_FriendRefuse() {
    if (NetData) NiProxy_C2G::Request_C_G_FRIEND_REQ_CANCEL(NetData->UserIdx);
}

void LH_Info::OnClick_Fight() {
    if (!NetData) return;
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_FRIEND_MATCH_REQ_FROM(NetData->UserIdx);
}

// The text names the position above the current one: a member is asked about as a future elder, an
// elder as a co-leader. A `SUBMASTER` gets a message instead of a question, and any other state
// does nothing.
void LH_Info::OnClick_Promote() {
    if (!NetData) return;
    switch (static_cast<Position>(NetData->bUserClanState)) {
        case Position::MEMBER: return AskAbout(*NetData, NL_YN::Q_CLAN_PROMOTE, kTextAskElder);
        case Position::ELDER: return AskAbout(*NetData, NL_YN::Q_CLAN_PROMOTE, kTextAskCoLeader);
        case Position::SUBMASTER: return NL_Simple::ShowText(kTextHighestPosition);
        default: return;
    }
}

void LH_Info::OnClick_Demote() {
    if (!NetData) return;
    // Only a member leads to `Q_CLAN_KICK`; the two positions above share `Q_CLAN_DEMOTE` and
    // differ just in the text.
    switch (static_cast<Position>(NetData->bUserClanState)) {
        case Position::MEMBER: return AskAbout(*NetData, NL_YN::Q_CLAN_KICK, kTextAskExpel);
        case Position::ELDER: return AskAbout(*NetData, NL_YN::Q_CLAN_DEMOTE, kTextAskDemoteElder);
        case Position::SUBMASTER:
            return AskAbout(*NetData, NL_YN::Q_CLAN_DEMOTE, kTextAskDemoteCoLeader);
        default: return;
    }
}
