// A chapter's three rewards for collected stars.
#pragma once

#include "ui/window.h"

class IH_GetB;

class LH_DlgStar : public Window<LH_DlgStar> {
public:
    /// Takes the chapter's id and the list of the rewards that were claimed.
    void Show(const Args& args = {}) override;
    /// Marks that reward as claimed.
    void GetReward(int refID);
    void OnClick_Close() { Hide(); }

    static void Describe(engine::Schema<LH_DlgStar>& schema);

private:
    std::vector<engine::Ref<IH_GetB>> itemList;
};
