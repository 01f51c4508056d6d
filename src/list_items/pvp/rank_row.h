// One line of the league ranking.
#pragma once

#include "list_items/pvp/player_labels.h"
#include "net/protocol/game/pvp_records.h"

class IH_RankUser : public engine::Component {
public:
    using Rank = NetworkLib::Shared<Protocol::CGamePacket::CRankInfo>;

    /// Without a record the row is hidden.
    void SetData(const Rank& netData);
    void Clear() { SetData(nullptr); }

    static void Describe(engine::Schema<IH_RankUser>& schema);

    Rank NetData;

private:
    void OnClick_This();

    engine::Ref<PlayerLabels> player;
    engine::Ref<toolkit::Sprite> sp_Select, sp_Tag;
    /// The mark of an unchanged rank, which every filled line shows.
    engine::Ref<toolkit::Sprite> sp_Equal;
    engine::Ref<toolkit::Label> lb_Rank, lb_Score;
};
