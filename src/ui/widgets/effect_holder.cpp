/*
 * Registers `NUFX` and describes its two effect references as fields.
 */
#include "ui/widgets/effect_holder.h"

#include "engine/templates/schema.h"

void NUFX::Describe(engine::Schema<NUFX>& schema) { FIELDS(fx_MakeCard, fx_MakeParticle); }
REGISTER_COMPONENT(NUFX);
