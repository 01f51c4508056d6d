/*
 * Shows one clan and lets the player apply to it or take an application back. SetValue stores the
 * reply in `NetData`, from which Refresh redraws everything, including the join button. The
 * button's label, its enabled state and the action on a click all follow from the player's cached
 * standing and the clan's join condition. ApplyJoin and ApplyCancel finish the exchange, and
 * expect that cache to be updated before they are called.
 */
#include "lobby/clan/clan_info_popup.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"
#include "list_items/clan/member_rows.h"
#include "toolkit/toolkit.h"
#include "ui/list_fill.h"
#include "ui/popups/simple_popup.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/text_builder.h"
#include "ui/wait_indicator.h"

using namespace Protocol::CGamePacket;
using NetDefine::CLAN_JOIN_COND;
using QD::SB;
using Standing = NetDefine::USER_CLAN_STATE;

namespace {

constexpr int kTextTitle = 220186, kTextJoin = 200239, kTextWithdraw = 200266;
constexpr int kTextApplied = 180137, kTextJoined = 180139, kTextWithdrawn = 180141;

}  // namespace

void LH_ClanInfo::Describe(engine::Schema<LH_ClanInfo>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Title, sp_Icon, lb_Name, lb_Score, lb_ClanExplain, lb_Count, joinConditions);
    FIELDS(lb_JoinExplain, bt_Func, lb_Func, it_Member, gd_List, sv_List);
    HANDLERS(OnClick_Active, OnClick_Close);
}
REGISTER_COMPONENT(LH_ClanInfo);

void LH_ClanInfo::Show(const Args& args) {
    // First, so that a reply without its clan opens nothing.
    SetValue(args);
    NIWindow::Show(args);
    // The rows were added by SetValue; they are laid out first, then the scroll view returns to
    // its start.
    gd_List->Reposition();
    sv_List->ResetPosition();
}

void LH_ClanInfo::SetValue(const Args& args) {
    NetData = args.Get<Shared<G_C_CLAN_INFO>>(0);
    Refresh();
}

void LH_ClanInfo::Refresh() {
    const CClanInfo& clan = *NetData->ClanInfo;
    lb_Title->SetText(SB::Make(kTextTitle, clan.strClanName));
    MeGM::SetIcon(sp_Icon, clan.nMarkId);
    lb_Name->SetText(clan.strClanName);
    lb_Score->SetText(core::ToString(clan.nClanPvpPoint));
    lb_ClanExplain->SetText(clan.strMsg);
    lb_Count->SetText(OutOfCapacity(clan.nMemCnt));
    FillList(
        memberList, RankMembers(NetData->listMemberInfo), gd_List->object(),
        [](IH_ClanMember& row, const RankedMember& ranked) {
            row.SetData(ranked.place, ranked.member, true);
        },
        it_Member.get());
    Refresh_JoinButtonState();
}

bool LH_ClanInfo::HasAppliedHere() const {
    // Waiting alone is not enough, as the application may be with another clan. Both the button's
    // look and its click depend on this test.
    const CUserInfo& me = *NiStub_G2C::UserInfo;
    return me.bUserClanState == Standing::WAIT && me.ClanIdx == NetData->ClanInfo->ClanIdx;
}

void LH_ClanInfo::Refresh_JoinButtonState() {
    const CLAN_JOIN_COND condition{NetData->ClanInfo->bJoinCondition};
    ShowConditionBadge(joinConditions, condition);
    ExplainCondition(*lb_JoinExplain, condition);

    const CUserInfo& me = *NiStub_G2C::UserInfo;
    // Applying takes no present clan or application and enough points; the threshold itself is
    // enough, so 1000 points meet a demand of 1000. A player who is waiting on another clan sees
    // the join label on a disabled button.
    const bool may_apply =
        me.bUserClanState == Standing::NONE && me.nPvpPoint >= PointsToJoin(condition);
    lb_Func->SetTextId(HasAppliedHere() ? kTextWithdraw : kTextJoin);
    bt_Func->SetEnabled(may_apply || HasAppliedHere());
}

void LH_ClanInfo::OnClick_Active() {
    if (HasAppliedHere()) return NL_YN::Instance()->Show({NL_YN::Q_CLAN_JOIN_CANCEL, NetData});
    // Withdrawing was handled above, so this stops members and players who are waiting on another
    // clan.
    if (NiStub_G2C::UserInfo->bUserClanState != Standing::NONE) return;
    switch (CLAN_JOIN_COND{NetData->ClanInfo->bJoinCondition}) {
        case CLAN_JOIN_COND::AUTO:
            return NL_YN::Instance()->Show({NL_YN::Q_CLAN_JOIN_FREE, NetData});
        case CLAN_JOIN_COND::PERM:
            return NL_YN::Instance()->Show({NL_YN::Q_CLAN_JOIN_WAIT, NetData});
        // Conditions other than these two need no confirmation, and the request goes out at once.
        default:
            MeGM::ResponseWait()->Show();
            NiProxy_C2G::Request_C_G_CLAN_JOIN_REQ(NetData->ClanInfo->ClanIdx);
    }
}

void LH_ClanInfo::ApplyJoin(const G_C_CLAN_JOIN_REQ& packet) {
    // The result is read from the player cache, while the packet supplies only the clan's name.
    const Standing standing{NiStub_G2C::UserInfo->bUserClanState};
    const std::string& clan_name = packet.ClanInfo->strClanName;
    std::string message;
    if (standing == Standing::WAIT || standing == Standing::NONE) {
        message = standing == Standing::WAIT ? SB::Make(kTextApplied, clan_name)
                                             : std::string(EnumName(standing));
        // The popup stays open while the application is pending, and the redraw turns the button
        // into the one that withdraws it.
        Refresh();
    } else {
        // Any other standing means membership, so there is nothing left to apply for and the popup
        // closes.
        message = SB::Make(kTextJoined, clan_name);
        Hide();
    }
    NL_Simple::ShowText(message);
    MeGM::ResponseWait()->Hide();
}

void LH_ClanInfo::ApplyCancel() {
    Hide();
    NL_Simple::ShowText(kTextWithdrawn);
    MeGM::ResponseWait()->Hide();
}
