/*
 * Builds one row per league, highlights the player's own, and fades nothing in: the panel is
 * simply invisible for three frames.
 */
#include "battle_hud/dialogs/league_reward.h"

#include "data/client/leagues.h"
#include "engine/templates/schema.h"
#include "list_items/pvp/league_reward_row.h"
#include "toolkit/toolkit.h"
#include "ui/item_factory.h"

void DG_LeagueReward::Describe(engine::Schema<DG_LeagueReward>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(sp_Select, gr_Item, IT_LeagueReward);
    HANDLERS(OnClick_Close);
}
REGISTER_COMPONENT(DG_LeagueReward);

void DG_LeagueReward::Show(const Args& args) {
    NIWindow::Show(args);
    engine::Object& grid = gr_Item->object();
    const int count = CiLeagueContainer::GetLeagueCount();
    // The highest league comes first.
    for (int row = grid.ChildCount(); row < count; ++row) {
        const auto item = NUItemFactory::CreateItem(*IT_LeagueReward, grid, true);
        if (const auto league = CiLeagueContainer::Get(count - row)) item->SetData(*league);
    }
    gr_Item->Reposition();

    // Rows run downwards from the top league: of 5 leagues, league 5 is child 0 and league 1 is
    // child 4. Without such a row the highlight is hidden.
    const engine::Object* mine = grid.Child(count - args.Get<int>(0));
    sp_Select->object().SetActive(mine != nullptr);
    if (mine) sp_Select->object().SetPosition(mine->Position());
    // An earlier `Reveal` still running would make the panel visible too soon.
    StopAllRoutines();
    StartRoutine(Reveal());
}

// The table stays unseen until its rows have settled.
engine::Routine DG_LeagueReward::Reveal() {
    constexpr int kHiddenFrames = 3;
    toolkit::Panel& panel = *object().Get<toolkit::Panel>();
    panel.SetAlpha(0);
    for (int frame = 0; frame < kHiddenFrames; ++frame) co_await engine::NextFrame();
    panel.SetAlpha(1);
}
