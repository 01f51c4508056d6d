/*
 * Hides and brings back the interface by setting the alpha of the panels found on a walk down from
 * the world's root. A click flips the static flag `IsCleared`, the flag picks alpha 0 or 1, and
 * the walk applies it to whatever lies outside this overlay. Both the click and the switches for
 * the buttons do nothing outside developer mode.
 */
#include "app/developer/transparent_ui.h"

#include "app/config.h"
#include "battle_hud/energy_bar.h"
#include "battle_hud/team_bar.h"
#include "engine/templates/schema.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/panel.h"

void TEMP_TransparentUI::Describe(engine::Schema<TEMP_TransparentUI>& schema) {
    FIELDS(lb_FPS, go_LobbyBtn, go_BattleBtn);
    HANDLERS(OnClick_Transparent);
}
REGISTER_COMPONENT(TEMP_TransparentUI);

void TEMP_TransparentUI::SetLobby(bool value) {
    if (QD::Config::CHEATER() && Instance()) Instance()->go_LobbyBtn->SetActive(value);
}

void TEMP_TransparentUI::SetBattle(bool value) {
    if (QD::Config::CHEATER() && Instance()) Instance()->go_BattleBtn->SetActive(value);
}

void TEMP_TransparentUI::OnClick_Transparent() {
    if (!QD::Config::CHEATER()) return;
    IsCleared = !IsCleared;
    const float alpha = IsCleared ? 0 : 1;
    FadeAllButThis(engine::World::Root(), alpha);
    lb_FPS->SetAlpha(alpha);
    if (IsCleared && go_BattleBtn->IsActiveInHierarchy()) {
        for (auto* bar : engine::World::FindAll<IH_Energy>()) bar->go_Full->SetActive(false);
        for (auto* bar : engine::World::FindAll<IH_Team>()) bar->go_Hit->SetActive(false);
    }
}

void TEMP_TransparentUI::FadeAllButThis(const engine::Object& parent, float alpha) const {
    for (const engine::Object* child : parent.Children()) {
        if (child == &object()) continue;
        auto* panel = child->Get<toolkit::Panel>();
        // The walk stops at a panel it fades. One that holds this overlay keeps its alpha and is
        // entered instead, so its other children fade while the overlay stays visible.
        if (panel && !object().IsWithin(*child)) {
            panel->SetAlpha(alpha);
        } else {
            FadeAllButThis(*child, alpha);
        }
    }
}
