// Confirms the diamonds that opening a reward cube before its time costs.
#pragma once

#include "net/protocol/game/pvp_records.h"
#include "ui/window.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class LH_Cost : public Window<LH_Cost> {
public:
    enum TYPE : int {
        /// The cube is unlocking, so its cost falls while the dialog is open.
        OPEN_PVP_CUBE_NOW = 1,
        /// Its wait has not begun.
        OPEN_PVP_CUBE_OTHER = 2,
        /// The tutorial's free opening.
        OPEN_PVP_CUBE_NOW_TUTO = 100,
    };

    /// Takes the type and the cube's record.
    void Show(const Args& args = {}) override;
    void OnClick_Yes();
    void OnClick_Close() { Hide(); }

    static void Describe(engine::Schema<LH_Cost>& schema);

    TYPE openType{};
    NetworkLib::Shared<Protocol::CGamePacket::CPvpRewardItem> param1;
    /// Set once `Show` has prepared the dialog.
    bool IsProcessed = false;

private:
    void Update() override;
    void Ask(int question_id);
    void SetCost(int64_t cost);
    void FollowClock();

    engine::Ref<toolkit::Label> lb_Title, lb_Contents, lb_Cost, lb_Action;
    engine::Ref<toolkit::Sprite> sp_Currency;
    int64_t currentCost = 0;
};
