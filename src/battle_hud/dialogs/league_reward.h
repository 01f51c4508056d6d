// The table of every league's season rewards.
#pragma once

#include "ui/window.h"

class IH_LeagueReward;
namespace toolkit {
class Grid;
class Sprite;
}  // namespace toolkit

class DG_LeagueReward : public Window<DG_LeagueReward> {
public:
    /// The player's league, which is highlighted.
    void Show(const Args& args = {}) override;

    static void Describe(engine::Schema<DG_LeagueReward>& schema);

private:
    engine::Routine Reveal();
    void OnClick_Close() { Hide(); }

    engine::Ref<toolkit::Sprite> sp_Select;
    engine::Ref<toolkit::Grid> gr_Item;
    engine::Ref<IH_LeagueReward> IT_LeagueReward;
};
