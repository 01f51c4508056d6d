/*
 * Lets either dialog step through the join conditions locally and then ask the server for the one
 * shown. `Show` loads the present condition, the arrow handlers replace `CurrentJoinCondition`
 * through `SetJoinCondition`, and `Send` transmits whatever it holds at that moment.
 */
#include "lobby/clan/join_condition.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/wait_indicator.h"

template <typename Dialog>
void JoinConditionDialog<Dialog>::Show(const Args& args) {
    NIWindow::Show(args);
    SetJoinCondition(args.Get<NetDefine::CLAN_JOIN_COND>(0));
}

template <typename Dialog>
void JoinConditionDialog<Dialog>::SetJoinCondition(NetDefine::CLAN_JOIN_COND cond) {
    CurrentJoinCondition = cond;
    ExplainCondition(*Explanation(), cond);
}

template <typename Dialog>
void JoinConditionDialog<Dialog>::Send() {
    MeGM::ResponseWait()->Show();
    NiProxy_C2G::Request_C_G_CLAN_MODI_JOIN_COND(static_cast<uint8_t>(CurrentJoinCondition));
}

// The template's bodies live in this .cpp, so each dialog built on it needs an explicit
// instantiation here, or other translation units that use it fail to link.
template class JoinConditionDialog<LH_ClanJoinCondition>;
template class JoinConditionDialog<LH_DlgClanCond>;

void LH_ClanJoinCondition::Describe(engine::Schema<LH_ClanJoinCondition>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_JoinCondition);
    HANDLERS(OnClick_Left, OnClick_Right, OnClick_OK, OnClick_Close);
}
REGISTER_COMPONENT(LH_ClanJoinCondition);

void LH_DlgClanCond::Describe(engine::Schema<LH_DlgClanCond>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Cond);
    HANDLERS(OnClick_Left, OnClick_Right, OnClick_Change, OnClick_Close);
}
REGISTER_COMPONENT(LH_DlgClanCond);
