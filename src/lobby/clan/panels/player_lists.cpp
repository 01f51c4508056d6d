/*
 * Fills the clan's member list and its list of applicants, and keeps the members in one of two
 * orders. The grid sorts with the function in `compare`, so `SortBy` sets that function first and
 * then has the grid laid out again. A member's place is worked out by `RankMembers` before the
 * rows are filled and does not depend on the order shown. A removed member's row is cleared but
 * stays in `memberList`, so a search there has to allow for rows without a record.
 */
#include "lobby/clan/panels/player_lists.h"

#include "core/numeric.h"
#include "engine/templates/schema.h"
#include "list_items/clan/join_request_row.h"
#include "list_items/clan/member_rows.h"
#include "lobby/clan/clan_screen.h"
#include "toolkit/toolkit.h"
#include "ui/list_fill.h"

using namespace Protocol::CGamePacket;

namespace {

// The button names the order that a tap on it brings.
constexpr int kTextByLogin = 200153, kTextByRank = 200154;

/// The grid compares only shown rows, and each of those has a record.
const CClanMemberInfo& MemberOf(const engine::Object& row) {
    return *row.Get<IH_ClanMemberFull>()->NetData;
}

// A negative result puts the left one first: 300 points against 200 give 0 - 1 = -1, and equal
// values give 0. Comparing instead of subtracting cannot overflow and also serves for `DateTime`.
int GreaterFirst(const auto& left, const auto& right) { return (left < right) - (left > right); }

int func_Sort_Ranking(engine::Object& lhs, engine::Object& rhs) {
    return GreaterFirst(MemberOf(lhs).nMemPvpPoint, MemberOf(rhs).nMemPvpPoint);
}

core::DateTime LastSeen(const CClanMemberInfo& member) {
    // A connected member counts as seen at the latest possible time, which puts those online ahead
    // of the members who have left; among themselves they tie.
    return member.bConnect ? core::DateTime::MaxValue() : member.dtDisConTime;
}

int func_Sort_Connect(engine::Object& lhs, engine::Object& rhs) {
    return GreaterFirst(LastSeen(MemberOf(lhs)), LastSeen(MemberOf(rhs)));
}

}  // namespace

void GH_ClanMember::Describe(engine::Schema<GH_ClanMember>& schema) {
    FIELDS(lb_MemberCount, lb_Sort, sv_List, gd_List);
    HANDLERS(OnClick_Sorting);
}
REGISTER_COMPONENT(GH_ClanMember);

void GH_ClanMember::Clear(bool deactive) {
    lb_MemberCount->SetText("");
    for (const auto& row : memberList) row->Clear(true);
    if (deactive) object().SetActive(false);
}

void GH_ClanMember::SetData(const List<CClanMemberInfo>& members, bool active) {
    lb_MemberCount->SetText(MemberCountText(core::Count(members)));
    const auto draw = [](IH_ClanMemberFull& row, const RankedMember& ranked) {
        row.SetData(LH_Info::Opentype::ClanMember, ranked.place, ranked.member, true);
    };
    FillList(memberList, RankMembers(members), gd_List->object(), draw,
             LH_Clan::Instance()->it_ClanMember.get());
    if (active) object().SetActive(true);
    // Each fill returns to the ranking order. `SortBy` also repositions the grid, so it must
    // follow the filling, and no separate `Reposition` is needed.
    SortBy(Order::Ranking);
    sv_List->ResetPosition();
}

engine::Ref<IH_ClanMemberFull> GH_ClanMember::GetClanMember(ObjectId userID) const {
    for (const auto& row : memberList) {
        // Rows without a record are passed over, which also keeps the id from being read through a
        // null pointer.
        if (row->NetData && row->NetData->UserIdx == userID) return row;
    }
    return nullptr;
}

void GH_ClanMember::RemoveClanMember(ObjectId userID) {
    if (const auto row = GetClanMember(userID)) row->Clear(true);
    // Counted after the row is cleared, and from the grid rather than from `memberList`, which
    // still holds that row. An unknown id clears nothing.
    lb_MemberCount->SetText(MemberCountText(core::Count(gd_List->Items())));
    gd_List->Reposition();
}

void GH_ClanMember::SortBy(Order order) {
    order_ = order;
    lb_Sort->SetTextId(order == Order::Ranking ? kTextByLogin : kTextByRank);
    gd_List->compare = order == Order::Ranking ? func_Sort_Ranking : func_Sort_Connect;
    gd_List->Reposition();
}

void GH_ClanJoinRequest::Describe(engine::Schema<GH_ClanJoinRequest>& schema) {
    FIELDS(lb_MemberCount, sv_List, gd_List);
}
REGISTER_COMPONENT(GH_ClanJoinRequest);

void GH_ClanJoinRequest::Clear(bool deactive) {
    lb_MemberCount->SetText("");
    for (const auto& row : requestList) row->Clear(true);
    if (deactive) object().SetActive(false);
}

void GH_ClanJoinRequest::SetData(const List<CReqUser>& applicants, bool active) {
    lb_MemberCount->SetText(OutOfCapacity(core::Count(applicants)));
    const auto draw = [](IH_JoinRequest& row, const auto& applicant) {
        row.SetData(applicant, true);
    };
    // The row template comes from the clan screen, which must therefore exist before this runs.
    FillList(requestList, applicants, gd_List->object(), draw,
             LH_Clan::Instance()->it_JoinRequest.get());
    if (active) object().SetActive(true);
    gd_List->Reposition();
    sv_List->ResetPosition();
}
