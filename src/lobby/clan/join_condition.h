// The dialog in which a clan's master changes who may join. It stays open until the reply.
#pragma once

#include "list_items/clan/clan_display.h"
#include "ui/window.h"

class LH_ClanJoinCondition : public Window<LH_ClanJoinCondition> {
public:
    /// Takes the clan's present condition.
    void Show(const Args& args = {}) override;

    static void Describe(engine::Schema<LH_ClanJoinCondition>& schema);

private:
    void SetJoinCondition(NetDefine::CLAN_JOIN_COND cond);
    void OnClick_Left() { SetJoinCondition(PreviousCondition(CurrentJoinCondition)); }
    void OnClick_Right() { SetJoinCondition(NextCondition(CurrentJoinCondition)); }
    void OnClick_OK();
    void OnClick_Close() { Hide(); }

    NetDefine::CLAN_JOIN_COND CurrentJoinCondition = NetDefine::CLAN_JOIN_COND::AUTO;
    engine::Ref<toolkit::Label> lb_JoinCondition;
};
