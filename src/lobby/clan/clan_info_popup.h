// Any clan's details and members, with the button that applies to it or withdraws.
#pragma once

#include "net/protocol/game/clan_messages.h"
#include "ui/window.h"

class IH_ClanMember;
namespace toolkit {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace toolkit

class LH_ClanInfo : public Window<LH_ClanInfo> {
public:
    // Both take the `G_C_CLAN_INFO` reply.
    void Show(const Args& args = {}) override;
    void SetValue(const Args& args = {}) override;

    // The player cache has the new membership already.
    void ApplyJoin(const Protocol::CGamePacket::G_C_CLAN_JOIN_REQ& packet);
    void ApplyCancel();

    static void Describe(engine::Schema<LH_ClanInfo>& schema);

private:
    void Refresh();
    void Refresh_JoinButtonState();
    bool HasAppliedHere() const;
    void OnClick_Active();
    void OnClick_Close() { Hide(); }

    NetworkLib::Shared<Protocol::CGamePacket::G_C_CLAN_INFO> NetData;

    engine::Ref<toolkit::Sprite> sp_Icon;
    engine::Ref<toolkit::Label> lb_Title, lb_Name, lb_Score, lb_ClanExplain, lb_Count,
        lb_JoinExplain, lb_Func;
    std::vector<engine::Ref<toolkit::Label>> joinConditions;
    engine::Ref<toolkit::Button> bt_Func;
    engine::Ref<IH_ClanMember> it_Member;
    std::vector<engine::Ref<IH_ClanMember>> memberList;
    engine::Ref<toolkit::Grid> gd_List;
    engine::Ref<toolkit::ScrollView> sv_List;
};
