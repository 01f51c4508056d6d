/*
 * Shows an applicant and turns taps into dialogs. SetData keeps the shared record in NetData, and
 * the three tap handlers read the player's id and name from it, so after Clear a tap does nothing.
 * The row sends no answer itself: accept and refuse open the same yes/no popup with different
 * questions.
 */
#include "list_items/clan/join_request_row.h"

#include "engine/templates/schema.h"
#include "lobby/social/player_profile.h"
#include "toolkit/toolkit.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/time_texts.h"

void IH_JoinRequest::Describe(engine::Schema<IH_JoinRequest>& schema) {
    FIELDS(sp_Connect, lb_Name, lb_Connect);
    HANDLERS(OnClick_This, OnClick_Accept, OnClick_Refuse);
}
REGISTER_COMPONENT(IH_JoinRequest);

void IH_JoinRequest::Clear(bool deactive) {
    NetData = nullptr;
    ShowOnlineDot(*sp_Connect, false);
    lb_Name->SetText("");
    lb_Connect->SetText("");
    if (deactive) object().SetActive(false);
}

void IH_JoinRequest::SetData(const Applicant& netData, bool active) {
    if (!netData) return Clear(true);
    NetData = netData;
    ShowOnlineDot(*sp_Connect, NetData->bConnect);
    lb_Name->SetText(NetData->strNickName);
    lb_Connect->SetText(QD::UI::GetConnectMsg(NetData->bConnect, NetData->GetGapTime()));
    // False doesn't hide the row: it only leaves the visibility as it was.
    if (active) object().SetActive(true);
}

void IH_JoinRequest::OnClick_This() {
    // The profile sends the request itself, and draws the reply only once it has been opened.
    if (NetData)
        LH_Info::Instance()->Show(
            {LH_Info::Opentype::NoneBtn, NetData->UserIdx, NetData->strNickName});
}

void IH_JoinRequest::OnClick_Accept() {
    if (NetData)
        NL_YN::Instance()->Show(
            {NL_YN::Q_CLAN_JOIN_ACCEPT, NetData->UserIdx, NetData->strNickName});
}

void IH_JoinRequest::OnClick_Refuse() {
    if (NetData)
        NL_YN::Instance()->Show(
            {NL_YN::Q_CLAN_JOIN_REJECT, NetData->UserIdx, NetData->strNickName});
}
