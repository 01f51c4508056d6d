/*
 * Asks before auto battles are registered, unless IgnoreRewardCheck is set on LH_StageInfo. Show
 * keeps the id and the number of runs, and both the unasked path and OK send them through
 * SendRequest, with the drop limit ignored.
 */
#include "lobby/campaign/auto_confirm.h"

#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "engine/templates/schema.h"
#include "lobby/campaign/stage_screen.h"
#include "toolkit/toolkit.h"

void LH_DlgCheckYN::Describe(engine::Schema<LH_DlgCheckYN>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(tg_State);
    HANDLERS(OnClick_OK, OnClick_Close);
}
REGISTER_COMPONENT(LH_DlgCheckYN);

void LH_DlgCheckYN::Show(const Args& args) {
    ChapterOID = args.Get<ObjectId>(0);
    AutoCount = args.Get<int16_t>(1);
    if (LH_StageInfo::Instance()->IgnoreRewardCheck) {
        MeGM::ResponseWait()->Show();
        return SendRequest();
    }
    tg_State->SetValue(false);
    NIWindow::Show(args);
}

void LH_DlgCheckYN::SendRequest() const {
    NiProxy_C2G::Request_C_G_SINGLE_AUTO_REG(ChapterOID, AutoCount, /*ignore_drop_limit=*/true);
}

void LH_DlgCheckYN::OnClick_OK() {
    LH_StageInfo::Instance()->IgnoreRewardCheck = tg_State->Value();
    SendRequest();
    Hide();
}

void LH_DlgCheckYN::OnClick_Close() {
    // Closing clears the opt-out whatever the toggle says, so the next Show asks again.
    LH_StageInfo::Instance()->IgnoreRewardCheck = false;
    Hide();
}
