/*
 * Asks whether to open a PVP reward cube at once, and for what price. Showing it picks one of
 * three questions by the type: the tutorial's cube is free, a locked cube has a fixed price, and
 * the price of a cube being unlocked is recalculated on each update. Agreeing closes the popup and
 * passes the cube to the result screen, after a diamond check unless it is the tutorial's.
 */
#include "ui/popups/cost_popup.h"

#include "app/game_manager.h"
#include "core/clock.h"
#include "core/format.h"
#include "engine/templates/schema.h"
#include "list_items/pvp/reward_cube.h"
#include "lobby/shop/cube_preview.h"
#include "lobby/shop/cube_result.h"
#include "toolkit/toolkit.h"
#include "ui/popups/yes_no_popup.h"
#include "ui/ui_constants.h"

namespace {

constexpr int kTextTitle = 200033, kTextOpen = 200373, kTextFree = 200352;
constexpr int kTextAskUnlocking = 190062, kTextAskLocked = 190063, kTextAskTutorial = 190064;

}  // namespace

void LH_Cost::Describe(engine::Schema<LH_Cost>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(lb_Title, lb_Contents, lb_Cost, lb_Action, sp_Currency);
    HANDLERS(OnClick_Yes, OnClick_Close);
}
REGISTER_COMPONENT(LH_Cost);

void LH_Cost::Show(const Args& args) {
    NIWindow::Show(args);
    IsProcessed = false;
    openType = args.Get<TYPE>(0);
    param1 = args.Get<decltype(param1)>(1);
    if (openType == OPEN_PVP_CUBE_NOW_TUTO) {
        Ask(kTextAskTutorial);
        lb_Cost->SetTextId(kTextFree);
    } else if (openType == OPEN_PVP_CUBE_OTHER && param1) {
        Ask(kTextAskLocked);
        // This cube's clock is not running, so the price covers its whole wait: a wait time of 180
        // is priced as three hours.
        SetCost(IH_RewardP::CostToOpen(core::TimeSpan::FromMinutes(param1->sWaitTime)));
    } else if (openType == OPEN_PVP_CUBE_NOW && param1) {
        Ask(kTextAskUnlocking);
        // Sets the price straight away, without waiting for the first update.
        FollowClock();
    } else {
        // An unknown type, or a missing cube outside the tutorial, leaves nothing to ask about.
        Hide();
    }
    IsProcessed = true;
}

void LH_Cost::Ask(int question_id) {
    lb_Title->SetTextId(kTextTitle);
    lb_Contents->SetTextId(question_id);
    lb_Action->SetTextId(kTextOpen);
    sp_Currency->SetName(QD::UI::CURRENCY_Cash);
}

void LH_Cost::SetCost(int64_t cost) {
    // Kept beside the text, so that the click checks the same price that was last displayed.
    currentCost = cost;
    lb_Cost->SetText(core::ToString(cost));
}

void LH_Cost::Update() {
    if (openType == OPEN_PVP_CUBE_NOW) FollowClock();
}

void LH_Cost::FollowClock() {
    // Priced by the time left until the cube opens by itself, so it has to be worked out again as
    // the clock runs.
    SetCost(IH_RewardP::CostToOpen(param1->dtOpenTime - core::Clock::Now()));
}

void LH_Cost::OnClick_Yes() {
    Hide();
    if (openType == OPEN_PVP_CUBE_NOW_TUTO) {
        LH_ShopResult::Instance()->Show({LH_ShopUnit::Opentype::PVPReward_TUTO, param1, true});
    } else if ((openType == OPEN_PVP_CUBE_NOW || openType == OPEN_PVP_CUBE_OTHER) &&
               NL_YN::RequireDiamonds(currentCost)) {
        // Reached only once the diamond check has passed, so a player who is short does not get
        // the waiting display.
        MeGM::ResponseWait()->Show();
        LH_ShopResult::Instance()->Show({LH_ShopUnit::Opentype::PVPReward, param1, true});
    }
}
