#include "lobby/clan/join_condition.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/wait_indicator.h"

void LH_ClanJoinCondition::Describe(engine::Schema<LH_ClanJoinCondition>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_JoinCondition);
    HANDLERS(OnClick_Left, OnClick_Right, OnClick_OK, OnClick_Close);
}
REGISTER_COMPONENT(LH_ClanJoinCondition);

void LH_ClanJoinCondition::Show(const Args& args) {
    NIWindow::Show(args);
    SetJoinCondition(args.Get<NetDefine::CLAN_JOIN_COND>(0));
}

void LH_ClanJoinCondition::SetJoinCondition(NetDefine::CLAN_JOIN_COND cond) {
    CurrentJoinCondition = cond;
    ExplainCondition(*lb_JoinCondition, cond);
}

void LH_ClanJoinCondition::OnClick_OK() {
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CLAN_MODI_JOIN_COND(static_cast<uint8_t>(CurrentJoinCondition));
}
