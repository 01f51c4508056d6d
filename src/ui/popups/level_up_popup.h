// Announces a new player level and what it has raised. It is on no stack: it switches itself.
#pragma once

#include "ui/window.h"

namespace toolkit {
class Label;
}

class LH_DlgLvUp : public Window<LH_DlgLvUp> {
public:
    /// Takes the level, the energy, the maximum energy and the Queen's hit points, each before and
    /// after, and then the seconds to stay open; with 0 it waits to be closed.
    void Show(const Args& args = {}) override;
    /// Shows the rise from `level` to the next until it is closed.
    static void Announce(int level, int energy_before, int energy_after);
    void Hide(const Args& = {}) override { object().SetActive(false); }
    void OnClick_Close() { Hide(); }

    static void Describe(engine::Schema<LH_DlgLvUp>& schema);

private:
    void Update() override;

    engine::Ref<toolkit::Label> lb_Level;
    engine::Ref<toolkit::Label> lb_AP1, lb_AP2, lb_GetAP;
    engine::Ref<toolkit::Label> lb_MAP1, lb_MAP2, lb_GetMAP;
    engine::Ref<toolkit::Label> lb_HP1, lb_HP2, lb_GetHP;
    /// In unscaled time.
    float endTime = std::numeric_limits<float>::max();
};
