/*
 * Empties the static record containers, destroys the game manager if there is one, and then loads
 * the entry scene, so that start-up fills the containers from nothing.
 */
#include "app/scenes/restart_scene.h"

#include "app/constants.h"
#include "app/game_manager.h"
#include "data/client/cubes.h"
#include "data/client/leagues.h"
#include "data/client/stage_records.h"
#include "engine/templates/schema.h"

REGISTER_COMPONENT(SH_Restart);

void SH_Restart::ForgetRecords() {
    CiContainer<DiChapter>::Clear();
    CiContainer<DiStage>::Clear();
    CiCubeContainer::Clear();
    CiLeagueContainer::Clear();
}

void SH_Restart::OnStart() {
    ForgetRecords();
    if (MeGM::Instance()) MeGM::Instance()->object().Destroy();
    MeGM::LoadScene(QD::CONST::EntryScene);
}
