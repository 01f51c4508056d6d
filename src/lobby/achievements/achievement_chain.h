// The consecutive achievements, as a chain of nodes. No button opens it, and no handler brings it
// its reply.
#pragma once

#include "ui/window.h"

struct DiAchieve;
class IH_AchieveC;
namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class LH_AchieveC : public Window<LH_AchieveC> {
public:
    void Show(const Args& args = {}) override;
    /// Takes a `G_C_ACHIEVE_CONTINUE_ENTER`.
    void Reveal(const Args& args) override;

    static void Describe(engine::Schema<LH_AchieveC>& schema);

private:
    void OnClick_Close() { Hide(); }
    void ShowCurrent(const DiAchieve& current);

    engine::Ref<toolkit::Label> lb_Title, lb_Info, lb_Reward;
    engine::Ref<toolkit::Sprite> sp_Reward, sp_Type;
    std::vector<engine::Ref<IH_AchieveC>> itemList;
    /// Each leads from the node of its index to the next.
    std::vector<engine::Ref<toolkit::Sprite>> sp_LineList;
};
