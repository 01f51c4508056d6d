#include "app/scenes/training_scene.h"

#include "app/constants.h"
#include "app/game_manager.h"
#include "app/options.h"
#include "data/client/text_container.h"
#include "data/table/table_text.h"
#include "engine/templates/schema.h"
#include "tutorial/scenarios/walkthrough.h"
#include "ui/curtain.h"
#include "ui/popups/yes_no_popup.h"

void SH_Training::Describe(engine::Schema<SH_Training>& schema) {
    FIELDS(walkthrough, go_End);
    HANDLERS(OnClick_Leave);
}
REGISTER_COMPONENT(SH_Training);

void SH_Training::OnStart() {
    QD::OPTION::Load();
    // The walkthrough speaks Korean alone, so the question whether to quit is asked in Korean too,
    // from the built-in texts, whatever language the player has chosen.
    const std::string texts = std::string("text/text_default_") + QD::CONST::Lang_Korean;
    CiTextContainer::AddTable(PVPServer::DecodeTableText(engine::BuiltIn().Read(texts)));
    MeGM::DarkCurtain()->Off();
}

void SH_Training::Update() {
    if (!go_End->IsActive() && walkthrough && walkthrough->HasEnded()) go_End->SetActive(true);
}

void SH_Training::OnClick_Leave() { NL_YN::Instance()->Show({NL_YN::Q_QUIT_APPLICATION}); }
