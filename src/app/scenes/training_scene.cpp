#include "app/scenes/training_scene.h"

#include "app/game_manager.h"
#include "app/options.h"
#include "engine/templates/schema.h"
#include "ui/curtain.h"

REGISTER_COMPONENT(SH_Training);

void SH_Training::OnStart() {
    // The question's texts are the built-in ones of the saved language.
    QD::OPTION::Load();
    MeGM::PrepareDefaultText();
    MeGM::DarkCurtain()->Off();
}
