// One clan in a list. A tap asks for its details.
#pragma once

#include "list_items/clan/clan_display.h"

class IH_Clan : public engine::Component {
public:
    using Clan = NetworkLib::Shared<Protocol::CGamePacket::CClanSummary>;

    void Clear(bool deactive = false);
    /// Null leaves it blank but shown.
    void SetData(const Clan& netData, bool active);

    static void Describe(engine::Schema<IH_Clan>& schema);

    Clan NetData;

private:
    void OnClick_this();

    engine::Ref<toolkit::Sprite> sp_Tag, sp_Mark;
    engine::Ref<toolkit::Label> lb_Rank, lb_Name, lb_Member, lb_Score;
    engine::Ref<engine::Object> go_Condition;
    std::vector<engine::Ref<toolkit::Label>> joinConditions;
};
