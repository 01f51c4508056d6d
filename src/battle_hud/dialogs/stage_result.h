// The result of a single-player battle. A win shows the stars, the experience, the gold and the
// rewards in turn, and only then its buttons.
#pragma once

#include "battle_hud/dialogs/battle_outcome.h"
#include "ui/window.h"

class ExperienceMeter;
class IH_Reward;
namespace toolkit {
class Button;
class Grid;
class ScrollView;
class Sprite;
class Widget;
}  // namespace toolkit

class DH_PVE : public Window<DH_PVE> {
public:
    /// Takes the members of a `BattleOutcome`.
    void Show(const Args& args = {}) override;

    void OnClick_Home();
    void OnClick_Exit();
    void OnClick_Retry();
    void OnClick_Next();
    void OnClick_EditDeck();
    void OnClick_Shop();
    void OnClick_Lab();

    static void Describe(engine::Schema<DH_PVE>& schema);

    /// Set when the presentation of a won stage has finished.
    bool IsProcessed = false;

private:
    using Result = Protocol::CPVPPacket::PVP_C_MATCH_RESULT;

    void Update() override { update_scroll(); }
    void OnDisable() override { ClearRewards(); }

    void ShowWin(const BattleOutcome& outcome);
    void ShowStars(const Result& result);
    void EnableNextStage(int stage_played);
    void ClearRewards();
    void FillRewards(const Result& result);
    engine::Routine rewardAction(BattleOutcome outcome);
    void setButton(bool practice);
    void update_scroll();

    engine::Ref<engine::Object> go_Win, go_Lose, go_Coin, go_button;
    std::vector<engine::Ref<engine::Object>> stars;
    std::vector<engine::Ref<toolkit::Sprite>> missionIcons;
    std::vector<engine::Ref<toolkit::Label>> missionNames;
    engine::Ref<ExperienceMeter> experience;
    engine::Ref<toolkit::Label> lb_PlayTime, lb_Coin, lb_NoReward, lb_btNext;

    engine::Ref<toolkit::Widget> wg_Reward;
    engine::Ref<toolkit::ScrollView> sv_Items;
    engine::Ref<toolkit::Grid> gd_Items;
    std::vector<engine::Ref<IH_Reward>> rewardItems;
    /// Left and right.
    std::vector<engine::Ref<engine::Object>> sp_arrows;
    engine::Ref<toolkit::Button> bt_Home, bt_Exit, bt_Retry, bt_Next;
};
