/*
 * Fills a list row from a clan summary and keeps that summary, so that a tap can request the
 * clan's details by its ClanIdx. Clear and SetData change the row's visibility on request alone:
 * false for `deactive` or `active` leaves it as it was.
 */
#include "list_items/clan/clan_row.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/format.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/wait_indicator.h"

void IH_Clan::Describe(engine::Schema<IH_Clan>& schema) {
    FIELDS(sp_Tag, sp_Mark, lb_Rank, lb_Name, lb_Member, lb_Score, go_Condition, joinConditions);
    HANDLERS(OnClick_this);
}
REGISTER_COMPONENT(IH_Clan);

void IH_Clan::Clear(bool deactive) {
    NetData = nullptr;
    sp_Tag->SetName("");
    MeGM::SetIcon(sp_Mark, 0);
    for (const auto& label : {lb_Rank, lb_Name, lb_Member, lb_Score}) label->SetText("");
    go_Condition->SetActive(false);
    if (deactive) object().SetActive(false);
}

void IH_Clan::SetData(const Clan& netData, bool active) {
    // Clear runs with its default here, so the row is blanked without being hidden, even if
    // `active` is true.
    if (!netData) return Clear();
    NetData = netData;
    ShowPlace(*sp_Tag, *lb_Rank, NetData->nRank);
    MeGM::SetIcon(sp_Mark, NetData->nMarkId);
    lb_Name->SetText(NetData->strClanName);
    lb_Member->SetText(MemberCountText(NetData->nMemCnt));
    lb_Score->SetText(core::ToString(NetData->nClanPvpPoint));
    go_Condition->SetActive(true);
    ShowConditionBadge(joinConditions, NetDefine::CLAN_JOIN_COND{NetData->bJoinCondition});
    if (active) object().SetActive(true);
}

void IH_Clan::OnClick_this() {
    // A blank row has no ClanIdx to ask for, so the wait indicator must not come up either.
    if (!NetData) return;
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CLAN_INFO(NetData->ClanIdx);
}
