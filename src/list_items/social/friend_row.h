// A player on the friends screen: a friend with a present button, or someone to befriend.
#pragma once

#include "list_items/social/player_line.h"
#include "net/protocol/game/social_records.h"

namespace toolkit {
class Button;
}

/// What the friends screen's sort button stands for, and so what a friend's row shows.
enum class FriendView { LoginTime, Rank, Renew };

class IH_Friend : public PlayerLine {
public:
    /// What its button does.
    enum class IH_FriendType { none, send, receive, info, recommend, accept };

    /// `rank` counts from 1, and shows in the `Rank` view.
    void SetData(NetworkLib::Shared<Protocol::CGamePacket::CFriend> packet, FriendView btnType,
                 IH_FriendType friendType, int rank);
    void SetData(FriendView btnType, int rank) { SetData(data, btnType, enum_type, rank); }
    void SetData(NetworkLib::Shared<Protocol::CGamePacket::CFriendRecommand> packet);
    void Refresh_AfterSend();
    void Refresh_AfterRecv();
    /// Clears the row if it shows that user.
    bool IDCheckAndDelete(ObjectId ID);
    void Clear();

    void OnClick_Active();
    void OnClick_Info();
    /// A tap on the row itself, beside its buttons, opens the player's profile in either role.
    void OnClick_Profile();

    static void Describe(engine::Schema<IH_Friend>& schema);

    IH_FriendType enum_type = IH_FriendType::none;
    NetworkLib::Shared<Protocol::CGamePacket::CFriend> data;
    NetworkLib::Shared<Protocol::CGamePacket::CFriendRecommand> dataRecommend;

private:
    void SetActiveBtn(IH_FriendType type);
    void ShowLastSeen(const auto& player);
    void ShowRankView(bool shown);
    void ShowRank(int rank);
    void MakeRoom(bool for_profile_button);

    engine::Ref<engine::Object> go_Info;
    /// Fills the place of a friend's rank in the view that has none.
    engine::Ref<engine::Object> go_Figure;
    engine::Ref<toolkit::Sprite> sp_BG, sp_Top3, sp_Tier;
    engine::Ref<toolkit::Label> lb_Time, lb_Active, lb_Rank, lb_Score;
    engine::Ref<toolkit::Button> bt_Active, bt_Info;
};
