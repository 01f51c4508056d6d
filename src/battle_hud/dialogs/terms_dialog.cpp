/*
 * Registers a window with no fields or handlers of its own.
 */
#include "battle_hud/dialogs/terms_dialog.h"

#include "engine/templates/schema.h"

void DH_Terms::Describe(engine::Schema<DH_Terms>& schema) { schema.Inherit<NIWindow>(); }
REGISTER_COMPONENT(DH_Terms);
