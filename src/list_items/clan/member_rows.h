// One member in a clan's list. A tap opens the member's profile.
#pragma once

#include "list_items/clan/clan_display.h"
#include "lobby/social/player_profile.h"

class ClanMemberRow : public engine::Component {
public:
    using Member = NetworkLib::Shared<Protocol::CGamePacket::CClanMemberInfo>;

    virtual void Clear(bool deactive = false);
    /// Draws the record again. Without one the row is hidden.
    void Refresh();

    static void Describe(engine::Schema<ClanMemberRow>& schema);

    Member NetData;
    /// From 1.
    int Ranking = 0;
    LH_Info::Opentype OpenType = LH_Info::Opentype::ClanRanking;

protected:
    void Fill(int rank, const Member& member, bool active);

private:
    void OnClick_this();

    engine::Ref<toolkit::Sprite> sp_Tag, sp_Connect;
    engine::Ref<toolkit::Label> lb_Rank, lb_Name, lb_Position, lb_Connect, lb_Score;
};

/// In the details of any clan.
class IH_ClanMember : public ClanMemberRow {
public:
    void SetData(int rank, const Member& netData, bool active) { Fill(rank, netData, active); }

    static void Describe(engine::Schema<IH_ClanMember>& schema);
};

/// In the player's own clan.
class IH_ClanMemberFull : public ClanMemberRow {
public:
    void Clear(bool deactive = false) override;
    void SetData(LH_Info::Opentype openType, int rank, const Member& netData, bool active);

    static void Describe(engine::Schema<IH_ClanMemberFull>& schema);

private:
    engine::Ref<engine::Object> go_Select;
};
