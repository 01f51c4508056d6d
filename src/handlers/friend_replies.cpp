// The replies about the friend list, friend requests, presents and notes that were sent.
#include "connection/game_proxy.h"
#include "data/item/item_tables.h"
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "handlers/reply.h"
#include "list_items/social/friend_request_rows.h"
#include "lobby/social/friends_screen.h"
#include "lobby/social/message_window.h"
#include "lobby/social/player_profile.h"
#include "net/protocol/game/friend_messages.h"
#include "net/protocol/game/mail_messages.h"
#include "ui/popups/box_popup.h"
#include "ui/popups/simple_popup.h"
#include "ui/text_builder.h"

using namespace Protocol::CGamePacket;
using QD::SB;

namespace {

constexpr int kTextNotFound = 180087, kTextAccepted = 180076, kTextRequestSent = 180148;
constexpr int kTextRemoved = 220129, kTextNoteSent = 220132, kTextRequestGone = 314920;
constexpr int kTextPresentsSent = 220116, kTextPresentTaken = 220117;

LH_Friend& Screen() { return *LH_Friend::Instance(); }

/// From the friend list, or else from the profile that the action began with.
std::string NicknameOf(ObjectId user, const Shared<CPlayerInfo>& profile = nullptr) {
    if (const auto row = Screen().GetIHFriend(user)) return row->data->strNickName;
    return profile ? profile->strNickName : "";
}

/// Empty for goods that the table lacks.
std::string GoodsName(int type) {
    const auto row = CSingleton<PVPServer::CTableItem_Goods>::Instance().GetRefCard(type);
    return row ? CiTextContainer::Get(row->m_nRefID) : "";
}

// Returns whether a profile was open, which tells a handler whether the player acted from there.
// Calling it with no profile open does nothing.
bool CloseProfile() {
    const auto profile = LH_Info::IfActive();
    if (profile) profile->Hide();
    return static_cast<bool>(profile);
}

/// A page becomes visible again whether its list came or not.
void StopWaitingForList() {
    HideWaitIndicator();
    Screen().RevealLists();
}

// Common start of the list replies: the wait ends first, for good and bad replies alike, and only
// then is an error shown. The caller may read the lists of the reply only when this returns true.
// It serves routes with own_errors set, whose handlers check sError themselves.
bool ListArrived(const NetworkLib::CPacketUnit& reply) {
    StopWaitingForList();
    if (!Succeeded(reply)) NiStub_G2C::ShowError_Simple(reply.sError);
    return Succeeded(reply);
}

void Response_G_C_FRIEND_ENTER(G_C_FRIEND_ENTER& reply) {
    if (ListArrived(reply)) Screen().SetFriend(reply);
}
REGISTER_REPLY(G_C_FRIEND_ENTER, .own_errors = true);

void Response_G_C_FRIEND_REQ_ENTER(G_C_FRIEND_REQ_ENTER& reply) {
    if (ListArrived(reply)) Screen().SetFriendReq(reply);
}
REGISTER_REPLY(G_C_FRIEND_REQ_ENTER, .own_errors = true);

void Response_G_C_FRIEND_REQ_SEARCH(G_C_FRIEND_REQ_SEARCH& reply) {
    // A search without a match is an ordinary outcome, so it gets a brief notice in place of the
    // error popup. This path goes around ListArrived and therefore has to end the wait itself.
    if (reply.sError == Protocol::ErrorNum::NOT_EXIST_FRIEND) {
        StopWaitingForList();
        return NL_Simple::ShowBriefText(kTextNotFound);
    }
    if (ListArrived(reply)) Screen().SetFriendSearch(reply);
}
REGISTER_REPLY(G_C_FRIEND_REQ_SEARCH, .own_errors = true);

// Nothing is taken from this reply. Its registration still gives the event a route, so that it is
// received like the others.
void Response_G_C_FRIEND_RANK_ENTER(G_C_FRIEND_RANK_ENTER&) {}
REGISTER_REPLY(G_C_FRIEND_RANK_ENTER);

void Response_G_C_FRIEND_REQ_ACCEPT(G_C_FRIEND_REQ_ACCEPT& reply) {
    CloseProfile();
    // The request may no longer be in the list when the reply comes, for which there is a notice
    // of its own. Where the row exists, its nickname is read before Refresh changes the screen for
    // the same user.
    if (const auto row = Screen().GetAcceptFriend(reply.UserIdx)) {
        NL_Simple::ShowBriefText(SB::Make(kTextAccepted, row->data->strNickName));
        Screen().Refresh(reply.UserIdx);
    } else {
        NL_Simple::ShowText(kTextRequestGone);
    }
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_FRIEND_REQ_ACCEPT,
               .details = LOG_DETAILS(G_C_FRIEND_REQ_ACCEPT, " : {0}", reply.UserIdx));

void Response_G_C_FRIEND_REQ_ADD(G_C_FRIEND_REQ_ADD& reply) {
    // The friends screen is updated only if it is active, since a request can also be sent from a
    // profile opened elsewhere.
    if (const auto screen = LH_Friend::IfActive()) screen->RefreshADD(*reply.FriendWait);
    // The notice appears only when a profile was open and has now been closed.
    if (CloseProfile()) NL_Simple::ShowText(kTextRequestSent);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_FRIEND_REQ_ADD);

void Response_G_C_FRIEND_REQ_CANCEL(G_C_FRIEND_REQ_CANCEL& reply) {
    Screen().Refresh(reply.UserIdx);
    HideWaitIndicator();
    CloseProfile();
}
REGISTER_REPLY(G_C_FRIEND_REQ_CANCEL);

// The reloaded list hides the wait indicator.
void Response_G_C_FRIEND_DEL(G_C_FRIEND_DEL& reply) {
    CloseProfile();
    // After a failure the list is not requested again, so ShowError_Simple has to hide the wait
    // indicator on this path.
    if (!Succeeded(reply)) return NiStub_G2C::ShowError_Simple(reply.sError);
    // The name is looked up before the new list is requested, while the removed friend's row can
    // still be there. Without a row it comes from the profile's data, which is read here after the
    // profile was hidden.
    NL_Simple::ShowBriefText(
        SB::Make(kTextRemoved, NicknameOf(reply.FrUserIdx, LH_Info::Instance()->NetData)));
    NiProxy_C2G::Request_C_G_FRIEND_ENTER();
}
REGISTER_REPLY(G_C_FRIEND_DEL, .own_errors = true);

void Response_G_C_POST_FRIEND_SEND(G_C_POST_FRIEND_SEND& reply) {
    LH_Message::Instance()->Hide();
    NL_Simple::ShowBriefText(
        SB::Make(kTextNoteSent, NicknameOf(reply.FrUserIdx, LH_Message::Instance()->current)));
}
REGISTER_REPLY(G_C_POST_FRIEND_SEND);

// A present's reply carries the friend's flag as it is afterwards.

void MarkSent(const auto& present) {
    // Serves both a single reply and an entry of the list that answers sending to all. A friend
    // without a row is skipped, but the button is refreshed in either case.
    const auto row = Screen().GetIHFriend(present.FrUserIdx);
    if (row && present.bSendPresent) row->Refresh_AfterSend();
    Screen().RefreshFriendBtn();
}

void MarkTaken(const auto& present) {
    const auto row = Screen().GetIHFriend(present.FrUserIdx);
    // The flag works the other way round from the one in MarkSent: bRecvPresent is true while a
    // present still waits to be taken, so the row changes when it is false.
    if (row && !present.bRecvPresent) row->Refresh_AfterRecv();
    Screen().RefreshFriendBtn();
}

void Response_G_C_FRIEND_PRESENT_SEND(G_C_FRIEND_PRESENT_SEND& reply) { MarkSent(reply); }
REGISTER_REPLY(G_C_FRIEND_PRESENT_SEND);

void Response_G_C_FRIEND_PRESENT_SEND_ALL(G_C_FRIEND_PRESENT_SEND_ALL& reply) {
    for (const auto& present : reply.listSend) MarkSent(*present);
    NL_Simple::ShowBriefText(kTextPresentsSent);
}
REGISTER_REPLY(G_C_FRIEND_PRESENT_SEND_ALL);

// Takes the shared pointer, not a plain reference, because the box popup is handed the reply
// itself, once to pay for it and once to show it.
void Response_G_C_FRIEND_PRESENT_RECV(const Shared<G_C_FRIEND_PRESENT_RECV>& shared) {
    G_C_FRIEND_PRESENT_RECV& reply = *shared;
    // The present still waits, so nothing was taken: no goods are granted and no row changes.
    if (reply.bRecvPresent) return;
    // Paid before the friends' rows change, so that a reply refused leaves them as they were.
    LH_GetBox::Instance()->PayFor(LH_GetBox::FRIEND_ONE, shared);
    GrantGoods(reply.listGoods, {"friend", "receive"});
    MarkTaken(reply);
    // The list first: opening it would close the notice, which lies above it.
    LH_GetBox::Instance()->Show({LH_GetBox::FRIEND_ONE, shared});
    // One notice for each kind of goods, with the amount added and not the new total. A reply
    // without goods shows none.
    for (const auto& goods : reply.listGoods) {
        NL_Simple::ShowBriefText(SB::Make(kTextPresentTaken, NicknameOf(reply.FrUserIdx),
                                          GoodsName(goods->nGoodsType), goods->nAddGoods));
    }
}
REGISTER_REPLY(G_C_FRIEND_PRESENT_RECV);

void Response_G_C_FRIEND_PRESENT_RECV_ALL(const Shared<G_C_FRIEND_PRESENT_RECV_ALL>& reply) {
    // Keeps the order of the single present: pay, grant, mark the rows, then show. The notices for
    // each friend are left out, and the box popup alone presents the result.
    LH_GetBox::Instance()->PayFor(LH_GetBox::FRIEND_ALL, reply);
    GrantGoods(reply->listGoods, {"friend", "receive"});
    for (const auto& present : reply->listRecv) MarkTaken(*present);
    LH_GetBox::Instance()->Show({LH_GetBox::FRIEND_ALL, reply});
}
REGISTER_REPLY(G_C_FRIEND_PRESENT_RECV_ALL,
               .tag = "[Web] : Response_G_C_FRIEND_PRESENT_RECV_ALL = ");

}  // namespace
