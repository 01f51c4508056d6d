/*
 * Shows a pending request and sends the player's answer to the server. SetData keeps the packet,
 * and the click handlers later read the user's id from it, so they need a row that is filled and
 * not cleared. Answering leaves the row as it is; IDCheckAndDelete empties it by user id. In
 * IH_Accept, the SetData overload that ran last decides which half is visible and which request an
 * answer sends.
 */
#include "list_items/social/friend_request_rows.h"

#include "connection/game_proxy.h"
#include "core/log.h"
#include "list_items/cards/card_icon.h"
#include "lobby/social/player_profile.h"
#include "ui/display_values.h"

using namespace Protocol::CGamePacket;

void IH_FriendAccept::Describe(engine::Schema<IH_FriendAccept>& schema) {
    schema.Inherit<PlayerLine>();
    HANDLERS(OnClick_Accept, OnClick_Reject, OnClick_Info);
}
REGISTER_COMPONENT(IH_FriendAccept);

void IH_FriendAccept::SetData(Shared<CFriendWait> packet) {
    // The parameter is empty after the move, so the lines below read the member.
    data = std::move(packet);
    core::LogDebug("[] : {}", data->UserIdx.ToString());
    object().SetActive(true);
    ShowPlayer(*data);
}

void IH_FriendAccept::Clear() {
    data = nullptr;
    object().SetActive(false);
}

bool IH_FriendAccept::IDCheckAndDelete(ObjectId ID) {
    // An empty row matches nothing, so a caller can try row after row without checking for data
    // first.
    const bool matches = data && data->UserIdx == ID;
    if (matches) Clear();
    return matches;
}

void IH_FriendAccept::OnClick_Accept() {
    NiProxy_C2G::Request_C_G_FRIEND_REQ_ACCEPT(data->UserIdx);
}
void IH_FriendAccept::OnClick_Reject() {
    NiProxy_C2G::Request_C_G_FRIEND_REQ_CANCEL(data->UserIdx);
}

void IH_FriendAccept::OnClick_Info() {
    LH_Info::Instance()->Show({LH_Info::Opentype::FriendAccept, data->UserIdx, data->strNickName});
}

void IH_Accept::Describe(engine::Schema<IH_Accept>& schema) {
    FIELDS(GO_Friend, sp_Icon, sp_Type, lb_Fr_Nick, lb_Fr_Clan, GO_Clan, lb_Clan_Nick, lb_Login);
    HANDLERS(OnClick_Accept, OnClick_Reject);
}
REGISTER_COMPONENT(IH_Accept);

void IH_Accept::Open(opentype type) {
    _opentype = type;
    GO_Friend->SetActive(type == opentype::Friend);
    GO_Clan->SetActive(type == opentype::Clan);
}

void IH_Accept::SetData(Shared<CFriendWait> packet) {
    fr_data = std::move(packet);
    Open(opentype::Friend);
    lb_Fr_Nick->SetText(fr_data->strNickName);
    lb_Fr_Clan->SetText(QD::UI::ClanText(""));
    // A profile id without an icon is logged, and the rest of the row stays on show.
    if (!TryShowCardIcon(*sp_Icon, *sp_Type, fr_data->nProfileID))
        core::LogError("아이콘 정보 없음 / RefID : {}", fr_data->nProfileID);
}

void IH_Accept::SetData(Shared<CReqUser> packet) {
    clan_data = std::move(packet);
    Open(opentype::Clan);
    lb_Clan_Nick->SetText(clan_data->strNickName);
    lb_Login->SetText(LastSeenText(*clan_data));
}

void IH_Accept::Clear() {
    fr_data = nullptr;
    clan_data = nullptr;
    object().SetActive(false);
}

bool IH_Accept::IDCheckAndDelete(ObjectId ID) {
    const bool matches = fr_data && fr_data->UserIdx == ID;
    if (matches) Clear();
    return matches;
}

void IH_Accept::Answer(bool accept) {
    MeGM::ResponseWait()->Show();
    // A clan request is answered by one message that carries the verdict, a friend request by one
    // of two messages. The type also picks the packet to read, since each SetData overload fills a
    // different one.
    if (_opentype == opentype::Clan) {
        NiProxy_C2G::Request_C_G_CLAN_REQ_RESULT(clan_data->UserIdx, accept);
    } else if (accept) {
        NiProxy_C2G::Request_C_G_FRIEND_REQ_ACCEPT(fr_data->UserIdx);
    } else {
        NiProxy_C2G::Request_C_G_FRIEND_REQ_CANCEL(fr_data->UserIdx);
    }
}
