/*
 * Shows the energy of the headquarters given to SetHQ, which also lays out the bar. Refresh then
 * follows the current value, and RefreshAll also redraws the maximum and the dividers, whose
 * spacing depends on it.
 */
#include "battle_hud/energy_bar.h"

#include "app/developer/transparent_ui.h"
#include "battle_client/head_quarter.h"
#include "core/format.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int kEnergyPerDivider = 100;

}  // namespace

void IH_Energy::Describe(engine::Schema<IH_Energy>& schema) {
    FIELDS(go_Full, pb_Energy, lb_Current, lb_Max, gr_EnergyBar);
}
REGISTER_COMPONENT(IH_Energy);

void IH_Energy::SetHQ(std::shared_ptr<BiHeadQuarter> hq) {
    Target = hq;
    Init();
}

void IH_Energy::Init() {
    if (!Target) return;
    ShowEnergy();
    lb_Max->SetText(core::ToString(Target->GetQueenMaxEnergy()));
    PlaceDividers();
}

void IH_Energy::Refresh() {
    if (!IsQueenAlive()) return;
    ShowEnergy();
    if (!TEMP_TransparentUI::IsCleared) go_Full->SetActive(pb_Energy->Value() >= 1);
}

void IH_Energy::RefreshAll() {
    if (!IsQueenAlive()) return;
    Refresh();
    lb_Max->SetText(core::Format("/{0}", Target->GetQueenMaxEnergy()));
    PlaceDividers();
}

bool IH_Energy::IsQueenAlive() const { return Target && Target->GetQueenLife() > 0; }

void IH_Energy::ShowEnergy() {
    pb_Energy->SetValue(Target->GetNormalizedQueenEnergy());
    lb_Current->SetText(core::ToString(Target->GetQueenEnergy()));
}

void IH_Energy::PlaceDividers() {
    // At least 1, because it divides the width below.
    const int maximum = std::max(Target->GetQueenMaxEnergy(), 1);
    // One cell is as wide as a hundred energy: a bar 500 wide with a maximum of 1000 gets cells of
    // 50. Dividers 1 to 9 are then shown, and the tenth is left out because it would lie on the
    // bar's end.
    gr_EnergyBar->cell.x = pb_Energy->Foreground().Width() * kEnergyPerDivider / maximum;
    const engine::Object& dividers = gr_EnergyBar->object();
    for (int i = 1; i < dividers.ChildCount(); ++i)
        dividers.Child(i)->SetActive(i < maximum / kEnergyPerDivider);
    gr_EnergyBar->Reposition();
}
