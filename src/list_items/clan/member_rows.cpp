/*
 * Draws a clan member's line for two lists from one shared base. The SetData of either row goes
 * through Fill, which stores the record and the rank and lets Refresh draw them, so Refresh can
 * also be called alone once the stored record has changed. The base isn't registered as a
 * component: the two registered rows take over its schema through Inherit.
 */
#include "list_items/clan/member_rows.h"

#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/time_texts.h"

void ClanMemberRow::Describe(engine::Schema<ClanMemberRow>& schema) {
    FIELDS(sp_Tag, sp_Connect, lb_Rank, lb_Name, lb_Position, lb_Connect, lb_Score);
    HANDLERS(OnClick_this);
}

void ClanMemberRow::Clear(bool deactive) {
    NetData = nullptr;
    Ranking = 0;
    sp_Tag->SetName("");
    ShowOnlineDot(*sp_Connect, false);
    for (const auto& label : {lb_Rank, lb_Name, lb_Position, lb_Connect, lb_Score})
        label->SetText("");
    if (deactive) object().SetActive(false);
}

void ClanMemberRow::Fill(int rank, const Member& member, bool active) {
    NetData = member;
    Ranking = rank;
    Refresh();
    // Refresh has already hidden a row without a record, so it must not be shown again here.
    if (NetData && active) object().SetActive(true);
}

void ClanMemberRow::Refresh() {
    // Clear is virtual, so a full row also loses its selection mark here. The rank goes back to 0
    // as well.
    if (!NetData) return Clear(true);
    ShowPlace(*sp_Tag, *lb_Rank, Ranking);
    ShowOnlineDot(*sp_Connect, NetData->bConnect);
    lb_Name->SetText(NetData->strNickName);
    lb_Position->SetText(QD::UI::GetClanPositionName(NetData->bUserClanState));
    lb_Connect->SetText(QD::UI::GetConnectMsg(NetData->bConnect, NetData->GetGapTime()));
    lb_Score->SetText(core::ToString(NetData->nMemPvpPoint));
}

void ClanMemberRow::OnClick_this() {
    if (NetData) LH_Info::Instance()->Show({OpenType, NetData->UserIdx, NetData->strNickName});
}

void IH_ClanMember::Describe(engine::Schema<IH_ClanMember>& schema) {
    schema.Inherit<ClanMemberRow>();
}
REGISTER_COMPONENT(IH_ClanMember);

void IH_ClanMemberFull::Describe(engine::Schema<IH_ClanMemberFull>& schema) {
    schema.Inherit<ClanMemberRow>();
    FIELDS(go_Select);
}
REGISTER_COMPONENT(IH_ClanMemberFull);

void IH_ClanMemberFull::Clear(bool deactive) {
    go_Select->SetActive(false);
    ClanMemberRow::Clear(deactive);
}

void IH_ClanMemberFull::SetData(LH_Info::Opentype openType, int rank, const Member& netData,
                                bool active) {
    // The tap handler passes this on to the profile. Clear doesn't reset it, and IH_ClanMember's
    // SetData leaves it at the default, ClanRanking.
    OpenType = openType;
    Fill(rank, netData, active);
}
