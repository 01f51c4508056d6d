/*
 * Copies the stored music and sound options into the toggles when the window opens. A click writes
 * the toggle's new state back to its option and applies it at once, so there is no separate
 * confirm step.
 */
#include "battle_hud/dialogs/settings_dialog.h"

#include "app/options.h"
#include "engine/templates/schema.h"
#include "ui/widgets/toggles.h"

void DH_Setting::Describe(engine::Schema<DH_Setting>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(st_BGM, st_Effect);
    HANDLERS(OnClick_Close, OnClick_BGM, OnClick_Effect);
}
REGISTER_COMPONENT(DH_Setting);

void DH_Setting::Show(const Args& args) {
    st_BGM->SetToggle(QD::OPTION::GAME::BGM);
    st_Effect->SetToggle(QD::OPTION::GAME::SE);
    NIWindow::Show(args);
}

void DH_Setting::OnClick_BGM() {
    QD::OPTION::GAME::BGM = st_BGM->IsOn;
    QD::OPTION::ApplyBGM();
}

void DH_Setting::OnClick_Effect() {
    QD::OPTION::GAME::SE = st_Effect->IsOn;
    QD::OPTION::ApplySE();
}
