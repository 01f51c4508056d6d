// The result of a ranked or challenge match. One of its two panels presents it.
#pragma once

#include "list_items/rewards/result_panels.h"
#include "ui/window.h"

class DH_PVP : public Window<DH_PVP> {
public:
    /// Takes the members of a `BattleOutcome`.
    void Show(const Args& args = {}) override;
    void OnClick_Exit();

    static void Describe(engine::Schema<DH_PVP>& schema);

    /// The panel sets it when it has finished.
    bool IsProcessed = false;
    engine::Ref<IH_PVPWin> infoWin;
    engine::Ref<IH_PVPLose> infoLose;
};
