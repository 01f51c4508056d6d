// The clan screen's panels that list players: the members, and those who ask to join.
#pragma once

#include "list_items/clan/clan_display.h"

class IH_ClanMemberFull;
class IH_JoinRequest;
namespace toolkit {
class Grid;
class ScrollView;
}  // namespace toolkit

class GH_ClanMember : public engine::Component {
public:
    void Clear(bool deactive);
    /// Goes back to the order of points.
    void SetData(const NetworkLib::List<Protocol::CGamePacket::CClanMemberInfo>& members,
                 bool active);
    /// Null for a player without a row.
    engine::Ref<IH_ClanMemberFull> GetClanMember(ObjectId userID) const;
    /// Hides the row, which the next `SetData` may use again.
    void RemoveClanMember(ObjectId userID);

    static void Describe(engine::Schema<GH_ClanMember>& schema);

private:
    enum class Order { Ranking, Connection };

    void SortBy(Order order);
    void OnClick_Sorting() {
        SortBy(order_ == Order::Ranking ? Order::Connection : Order::Ranking);
    }

    engine::Ref<toolkit::Label> lb_MemberCount, lb_Sort;
    engine::Ref<toolkit::ScrollView> sv_List;
    engine::Ref<toolkit::Grid> gd_List;
    std::vector<engine::Ref<IH_ClanMemberFull>> memberList;
    Order order_ = Order::Ranking;
};

class GH_ClanJoinRequest : public engine::Component {
public:
    void Clear(bool deactive);
    void SetData(const NetworkLib::List<Protocol::CGamePacket::CReqUser>& applicants, bool active);

    static void Describe(engine::Schema<GH_ClanJoinRequest>& schema);

private:
    engine::Ref<toolkit::Label> lb_MemberCount;
    engine::Ref<toolkit::ScrollView> sv_List;
    engine::Ref<toolkit::Grid> gd_List;
    std::vector<engine::Ref<IH_JoinRequest>> requestList;
};
