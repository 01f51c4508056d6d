/*
 * Switches on either the winning or the losing panel and gives the outcome to that one alone.
 * Leaving keeps the place already stored in `WhereAmI`, unlike dialogs that choose one.
 */
#include "battle_hud/dialogs/pvp_result.h"

#include "engine/templates/schema.h"
#include "handlers/game_handlers.h"

void DH_PVP::Describe(engine::Schema<DH_PVP>& schema) {
    schema.Inherit<NIWindow>();
    FIELDS(infoWin, infoLose);
    HANDLERS(OnClick_Exit);
}
REGISTER_COMPONENT(DH_PVP);

void DH_PVP::Show(const Args& args) {
    const BattleOutcome outcome(args);
    IsProcessed = false;
    isBlockWindow = true;
    NIWindow::Show(args);
    infoWin->object().SetActive(outcome.isWin);
    infoLose->object().SetActive(!outcome.isWin);
    outcome.isWin ? infoWin->SetData(outcome) : infoLose->SetData(outcome);
}

void DH_PVP::OnClick_Exit() { LeaveBattle(NiStub_G2C::WhereAmI); }
