/*
 * Turns clan data into texts and widget states through free functions that share no state. Join
 * conditions are handled by their numeric value, which picks the neighbour in the ring and the
 * explanation's text id. Member ranking sorts first and numbers the places in a single pass
 * afterwards.
 */
#include "list_items/clan/clan_display.h"

#include <algorithm>

#include "app/constants.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

using NetDefine::CLAN_JOIN_COND;
using NetDefine::kClanJoinConditions;
using Protocol::CGamePacket::CClanMemberInfo;

namespace {

/// The explanations of the other conditions follow in order.
constexpr int kTextFirstCondition = 220176;
constexpr int kTextMembers = 200247, kTextOutOf = 220272;

// The values index the badge list, so the labels must be bound in this order.
enum Badge : size_t { kOpenBadge, kApprovalBadge, kPointsBadge };

}  // namespace

CLAN_JOIN_COND PreviousCondition(CLAN_JOIN_COND condition) {
    // Of five conditions, 0 wraps to 4 here, and NextCondition takes 4 back to 0.
    return CLAN_JOIN_COND{(ToInt(condition) > 0 ? ToInt(condition) : kClanJoinConditions) - 1};
}

CLAN_JOIN_COND NextCondition(CLAN_JOIN_COND condition) {
    return CLAN_JOIN_COND{ToInt(condition) + 1 < kClanJoinConditions ? ToInt(condition) + 1 : 0};
}

void ExplainCondition(toolkit::Label& label, CLAN_JOIN_COND condition) {
    if (ToInt(condition) < kClanJoinConditions)
        label.SetTextId(kTextFirstCondition + ToInt(condition));
}

void ShowConditionBadge(const std::vector<engine::Ref<toolkit::Label>>& badges,
                        CLAN_JOIN_COND condition) {
    Badge shown = condition == CLAN_JOIN_COND::PERM ? kApprovalBadge : kOpenBadge;
    // A condition that asks for points overrides the choice made above, and its badge is the one
    // whose text is filled in.
    if (const int points = PointsToJoin(condition); points > 0) {
        shown = kPointsBadge;
        badges.at(shown)->SetText(core::ToString(points));
    }
    engine::ActivateOnly(badges, shown);
}

std::string OutOfCapacity(int count) {
    return QD::SB::Make(kTextOutOf, count, QD::CONST::MaxClanMember);
}

std::string MemberCountText(int count) {
    return CiTextContainer::Get(kTextMembers) + " " + OutOfCapacity(count);
}

void ShowPlace(toolkit::Sprite& tag, toolkit::Label& label, int place) {
    // The sprite lookup counts from 0, the label from 1.
    tag.SetName(QD::UI::GetSpriteNameByRanking(place - 1));
    label.SetText(core::ToString(place));
}

void ShowOnlineDot(toolkit::Sprite& dot, bool online) {
    dot.SetColor(online ? QD::UI::MC_40_205_92_255 : QD::UI::MC_213_67_23_255);
}

std::vector<RankedMember> RankMembers(NetworkLib::List<CClanMemberInfo> members) {
    // The stable sort keeps members with equal points in the order in which they came.
    std::ranges::stable_sort(members, std::greater(),
                             [](const auto& member) { return member->nMemPvpPoint; });
    std::vector<RankedMember> ranked;
    for (const auto& member : members) {
        const bool tied =
            !ranked.empty() && ranked.back().member->nMemPvpPoint == member->nMemPvpPoint;
        // The count is taken before the push, so an untied member gets its position from 1. Points
        // of 800, 800, 800, 500 give 1, 1, 1 and then 3 + 1 = 4.
        ranked.push_back({tied ? ranked.back().place : core::Count(ranked) + 1, member});
    }
    return ranked;
}
