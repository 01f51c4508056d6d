// What the clan rows and windows share: join conditions, member counts, places and presence.
#pragma once

#include "engine/engine.h"
#include "net/define/social_enums.h"
#include "net/protocol/game/clan_records.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

/// The five conditions form a ring.
NetDefine::CLAN_JOIN_COND PreviousCondition(NetDefine::CLAN_JOIN_COND condition);
NetDefine::CLAN_JOIN_COND NextCondition(NetDefine::CLAN_JOIN_COND condition);
/// An unknown condition leaves the label as it is.
void ExplainCondition(toolkit::Label& label, NetDefine::CLAN_JOIN_COND condition);
/// Shows one of three badges: open, on approval, or a number of points.
void ShowConditionBadge(const std::vector<engine::Ref<toolkit::Label>>& badges,
                        NetDefine::CLAN_JOIN_COND condition);

/// "12/50"
std::string OutOfCapacity(int count);
/// "Members 12/50"
std::string MemberCountText(int count);

/// Places count from 1, and the first three get a tag.
void ShowPlace(toolkit::Sprite& tag, toolkit::Label& label, int place);
void ShowOnlineDot(toolkit::Sprite& dot, bool online);

struct RankedMember {
    int place = 0;
    NetworkLib::Shared<Protocol::CGamePacket::CClanMemberInfo> member;
};
/// Most points first. Equal points share a place: 900, 900, 700 give 1, 1, 3.
std::vector<RankedMember> RankMembers(
    NetworkLib::List<Protocol::CGamePacket::CClanMemberInfo> members);
