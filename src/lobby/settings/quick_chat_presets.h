// Chooses the six phrases of the battle's quick chat from those that the player has unlocked.
#pragma once

#include "ui/window.h"

class IH_BattleChat;
namespace toolkit {
class Grid;
class Label;
class ScrollView;
}  // namespace toolkit

class LH_BattleChat : public Window<LH_BattleChat> {
public:
    /// Takes the player's level.
    void Show(const Args& args = {}) override;
    /// From the list into the first empty slot, and back. Neither saves.
    void Move_L2U(int _refID);
    void Move_U2L(int _refID);

    static void Describe(engine::Schema<LH_BattleChat>& schema);

private:
    void OnClick_Confirm();
    void OnClick_Cancel() { Hide(); }

    void BuildList();
    void SetSlot(IH_BattleChat& slot, int phrase);
    void RefreshCount();

    engine::Ref<toolkit::Label> lb_Count;
    engine::Ref<toolkit::ScrollView> sv_List;
    engine::Ref<toolkit::Grid> gd_List;
    engine::Ref<IH_BattleChat> it_BattleChat;
    /// The slots, which hold the choice until it is confirmed.
    std::vector<engine::Ref<IH_BattleChat>> useList;
    /// Every phrase. It is built at the first opening.
    std::vector<engine::Ref<IH_BattleChat>> haveList;
};
